// condensed(), equals() and diff() of entity lists; finalize() lives beside the other
// list operations.
#include "ordalis/CodeEntityListOperations.h"

#include "ordalis/CanonicalString.h"
#include "ordalis/RemovingDuplicates.h"

#include <algorithm>
#include <unordered_set>

namespace ordalis {

namespace {

using EntitySet =
    std::unordered_set<std::shared_ptr<CodeEntity>, CodeEntityValueHash, CodeEntityValueEqual>;

/// An entity with the length of its dependency list without repetitions.
struct CountedEntity {
    std::shared_ptr<CodeEntity> entity;
    // Breaks ties between entities of one name when condensed sorts them.
    std::size_t distinctDependencies;
};

// Equal names must end up adjacent, because condensed groups by neighbours. Within a name, fewer
// distinct dependencies come first, which decides whose type and name mergedEntity meets first.
bool byNameThenCount(const CountedEntity& a, const CountedEntity& b) {
    const int order = canonicalCompare(a.entity->name(), b.entity->name());
    if (order != 0)
        return order < 0;
    return a.distinctDependencies < b.distinctDependencies;
}

std::vector<DependencyConnection> sortedDependencies(const CodeEntity& entity) {
    std::vector<DependencyConnection> dependencies = entity.dependencies();
    std::stable_sort(dependencies.begin(), dependencies.end());
    return dependencies;
}

// Dependencies are compared as sorted copies, so their order is ignored but repetitions count: a
// dependency listed twice does not match one listed once. The has_value comparison comes first so
// that both filenames can be dereferenced.
bool matchIgnoringDependencyOrder(const CodeEntity& a, const CodeEntity& b) {
    return canonicalEquals(a.name(), b.name()) && a.type() == b.type() &&
           a.filename().has_value() == b.filename().has_value() &&
           (!a.filename() || canonicalEquals(*a.filename(), *b.filename())) &&
           sortedDependencies(a) == sortedDependencies(b);
}

// Copies the pointers, not the entities, and leaves the argument's order as it was. equals relies
// on this order keeping entities of one name together.
CodeEntityList sortedByEntityOrder(const CodeEntityList& entities) {
    CodeEntityList sortedEntities = entities;
    std::stable_sort(sortedEntities.begin(), sortedEntities.end(),
                     [](const auto& a, const auto& b) { return *a < *b; });
    return sortedEntities;
}

/// Whether each entity of `self` has its own match in `other`; both hold entities of one name.
bool runsMatch(const CodeEntityList& self, const CodeEntityList& other) {
    if (self.size() != other.size())
        return false;
    // Marks entities of `other` that are already paired, so duplicates are counted: two equal
    // entities in `self` need two partners. Taking the first free partner is enough, as entities
    // matching the same one also match each other.
    std::vector<bool> used(other.size(), false);
    for (const auto& entity : self) {
        std::size_t i = 0;
        while (i < other.size() && (used[i] || !matchIgnoringDependencyOrder(*entity, *other[i])))
            ++i;
        if (i == other.size())
            return false;
        used[i] = true;
    }
    return true;
}

/// The entities from `begin` that share its name (both lists are in name order).
CodeEntityList runAt(const CodeEntityList& entities, std::size_t begin) {
    // For names A, A, B a begin of 0 gives the first two entities and a begin of 2 gives the last.
    std::size_t end = begin;
    while (end < entities.size() && canonicalEquals(entities[end]->name(), entities[begin]->name()))
        ++end;
    return CodeEntityList(entities.begin() + static_cast<std::ptrdiff_t>(begin),
                          entities.begin() + static_cast<std::ptrdiff_t>(end));
}

} // namespace

// Folds entities of one name into a new one and leaves the members unchanged. `group` must not be
// empty, because the name comes from its front.
std::shared_ptr<CodeEntity> mergedEntity(const CodeEntityList& group) {
    const auto known = std::find_if(group.begin(), group.end(), [](const auto& entity) {
        return entity->type() != CodeEntityType::unknown;
    });
    const CodeEntityType type = known == group.end() ? CodeEntityType::unknown : (*known)->type();
    std::optional<std::string> filename;
    std::vector<DependencyConnection> dependencies;
    bool unsure = true;
    for (const auto& member : group) {
        // The file must come from a member of the chosen type. With an unknown entity in A.swift
        // followed by a class in B.swift, the result is a class in B.swift.
        if (!filename && member->filename() && member->type() == type)
            filename = member->filename();
        dependencies.insert(dependencies.end(), member->dependencies().begin(),
                            member->dependencies().end());
        // One sure member makes the merged entity sure.
        unsure = unsure && member->unsure();
    }
    // The members' calls and generic parameters are not carried over, so dependencies that
    // finalize derives from them have to be added before merging.
    return CodeEntity::make(group.front()->name(), type, std::move(filename),
                            removingDuplicates(dependencies), {}, {}, unsure);
}

CodeEntityList condensed(const CodeEntityList& entities) {
    EntitySet seen;
    std::vector<CountedEntity> kept;
    for (const auto& entity : entities) {
        // The set compares entities by value, not by pointer, so the first of several equal
        // entities is kept and the later ones are skipped.
        if (seen.insert(entity).second)
            kept.push_back({entity, removingDuplicates(entity->dependencies()).size()});
    }
    std::stable_sort(kept.begin(), kept.end(), byNameThenCount);
    CodeEntityList result;
    for (std::size_t begin = 0; begin < kept.size();) {
        CodeEntityList group;
        std::size_t end = begin;
        // The first pass compares an entity with itself, so a group has at least one member and
        // `begin` moves forward. Names A, A, B form the groups [0, 2) and [2, 3).
        for (; end < kept.size() &&
               canonicalEquals(kept[end].entity->name(), kept[begin].entity->name());
             ++end)
            group.push_back(kept[end].entity);
        result.push_back(mergedEntity(group));
        begin = end;
    }
    return result;
}

bool equals(const CodeEntityList& self, const CodeEntityList& other) {
    // Equal sizes also keep sortedOther[begin] in range in the loop below.
    if (self.size() != other.size())
        return false;
    const CodeEntityList sortedSelf = sortedByEntityOrder(self);
    const CodeEntityList sortedOther = sortedByEntityOrder(other);
    // Entities of one name are matched as a group, so their order within the list never
    // matters (a plain position-by-position test would depend on it).
    for (std::size_t begin = 0; begin < sortedSelf.size();) {
        const CodeEntityList run = runAt(sortedSelf, begin);
        if (!canonicalEquals(sortedOther[begin]->name(), run.front()->name()) ||
            !runsMatch(run, runAt(sortedOther, begin)))
            return false;
        // runsMatch has shown both runs to be equally long, so this one step leads to the next
        // name in both lists.
        begin += run.size();
    }
    return true;
}

CodeEntityDiff diff(const CodeEntityList& self, const CodeEntityList& other) {
    const EntitySet inOther(other.begin(), other.end());
    EntitySet common;
    CodeEntityDiff result;
    for (const auto& entity : self) {
        if (inOther.count(entity)) {
            common.insert(entity);
            continue;
        }
        // Compares with the first entity of that name in `other`. Without one there are no
        // dependencies to report, and the entity appears in onlyInSelf alone.
        const auto namesake = std::find_if(other.begin(), other.end(), [&](const auto& o) {
            return canonicalEquals(o->name(), entity->name());
        });
        if (namesake == other.end())
            continue;
        const auto& known = (*namesake)->dependencies();
        // Works from the side of `self`: a dependency that just the namesake has is not listed.
        for (const auto& dependency : entity->dependencies()) {
            if (std::find(known.begin(), known.end(), dependency) == known.end())
                result.differentDependencies.push_back(dependency);
        }
    }
    for (const auto& entity : self) {
        if (!common.count(entity))
            result.onlyInSelf.push_back(entity);
    }
    for (const auto& entity : other) {
        // `common` holds pointers taken from `self`, but its lookup is by value, so equal entities
        // of `other` are found too.
        if (!common.count(entity))
            result.onlyInOther.push_back(entity);
    }
    return result;
}

} // namespace ordalis
