// condensed(), equals() and diff() of entity lists; finalize() lives beside the other
// list operations.
#include <ordalis/model/CodeEntityListOperations.h>

#include "model/NestedTypeName.h"
#include "model/RecordSupport.h"

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/RemovingDuplicates.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace ordalis {

namespace {

/// A hash of everything entity equality compares. The entity's own hash is its name alone, which
/// puts the many entities of one name (a common type's placeholder from every file of a
/// project) into one bucket and makes removing duplicates quadratic.
struct EntityContentHash {
    std::size_t operator()(const std::shared_ptr<CodeEntity>& entity) const {
        Hasher hasher;
        hasher.combineName(entity->name());
        hasher.combine(static_cast<std::size_t>(entity->type()));
        hasher.combine(entity->filename() ? canonicalHash(*entity->filename()) : 0);
        for (const auto& dependency : entity->dependencies())
            hasher.combine(dependency.hash());
        for (const auto& call : entity->methodCalls()) {
            hasher.combineName(call.name);
            hasher.combineName(call.containingFunctionName);
            hasher.combine(call.location.hash());
        }
        return hasher.value();
    }
};

/// Entity equality, and the same records for the merge to decide (uses of module names,
/// associated types): two entities that differ only there are both kept.
struct SameRecords {
    bool operator()(const std::shared_ptr<CodeEntity>& a,
                    const std::shared_ptr<CodeEntity>& b) const {
        if (!CodeEntityValueEqual()(a, b))
            return false;
        if (!a || !b)
            return true;
        return a->associatedTypes() == b->associatedTypes() &&
               std::equal(a->moduleNameUses().begin(), a->moduleNameUses().end(),
                          b->moduleNameUses().begin(), b->moduleNameUses().end());
    }
};

using EntitySet = std::unordered_set<std::shared_ptr<CodeEntity>, EntityContentHash, SameRecords>;
using ExactEntitySet =
    std::unordered_set<std::shared_ptr<CodeEntity>, EntityContentHash, CodeEntityValueEqual>;

/// An entity with the length of its dependency list without repetitions.
struct CountedEntity {
    std::shared_ptr<CodeEntity> entity;
    std::size_t distinctDependencies;
};

bool byNameThenCount(const CountedEntity& a, const CountedEntity& b) {
    const int order = canonicalCompare(a.entity->name(), b.entity->name());
    if (order != 0)
        return order < 0;
    return a.distinctDependencies < b.distinctDependencies;
}

/// An entity with its dependencies in dependency order, as the list comparison matches them.
struct ComparedEntity {
    const CodeEntity* entity;
    std::vector<DependencyConnection> dependencies;
};

std::vector<ComparedEntity> comparedEntities(const CodeEntityList& entities) {
    std::vector<ComparedEntity> result;
    result.reserve(entities.size());
    for (const auto& entity : entities) {
        std::vector<DependencyConnection> dependencies = entity->dependencies();
        std::stable_sort(dependencies.begin(), dependencies.end());
        result.push_back({entity.get(), std::move(dependencies)});
    }
    return result;
}

int compareFilenames(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (a.has_value() != b.has_value())
        return a ? 1 : -1;
    return a ? canonicalCompare(*a, *b) : 0;
}

/// A total order whose ties are exactly the entities that match: equal names, types and
/// filenames, and dependency lists equal in dependency order.
bool matchOrder(const ComparedEntity& a, const ComparedEntity& b) {
    if (const int order = canonicalCompare(a.entity->name(), b.entity->name()); order != 0)
        return order < 0;
    if (a.entity->type() != b.entity->type())
        return a.entity->type() < b.entity->type();
    if (const int order = compareFilenames(a.entity->filename(), b.entity->filename()); order != 0)
        return order < 0;
    return std::lexicographical_compare(a.dependencies.begin(), a.dependencies.end(),
                                        b.dependencies.begin(), b.dependencies.end());
}

bool matches(const ComparedEntity& a, const ComparedEntity& b) {
    return canonicalEquals(a.entity->name(), b.entity->name()) &&
           a.entity->type() == b.entity->type() &&
           optionalNameEquals(a.entity->filename(), b.entity->filename()) &&
           a.dependencies == b.dependencies;
}

/// The first entity of each name.
std::unordered_map<std::string_view, const CodeEntity*, CanonicalHash, CanonicalEqual>
firstByName(const CodeEntityList& entities) {
    std::unordered_map<std::string_view, const CodeEntity*, CanonicalHash, CanonicalEqual> result;
    result.reserve(entities.size());
    for (const auto& entity : entities)
        result.try_emplace(entity->name(), entity.get());
    return result;
}

using NameSet = std::unordered_set<std::string_view, CanonicalHash, CanonicalEqual>;

std::string_view firstComponent(std::string_view name) {
    return name.substr(0, name.find('.'));
}

/// The names of the entities whose kind is known: the types the project declares.
NameSet declaredTypes(const CodeEntityList& merged) {
    NameSet names;
    for (const auto& entity : merged) {
        if (entity->type() != CodeEntityType::unknown)
            names.insert(entity->name());
    }
    return names;
}

/// What a name led by a module's name stands for: the type of that name when the project
/// declares one (or its nested type, when what follows names one), else the rest without the
/// module (nothing for a bare module).
std::string moduleLedTarget(const std::string& written, const NameSet& declared) {
    const std::size_t dot = written.find('.');
    const std::string_view module = firstComponent(written);
    const std::string rest = dot == std::string::npos ? std::string() : written.substr(dot + 1);
    if (!declared.count(module))
        return rest;
    if (rest.empty())
        return written;
    const std::string nested = std::string(module) + "." + std::string(firstComponent(rest));
    return declared.count(nested) ? written : rest;
}

/// Decides every name led by a module's name against the project's types, from what was
/// written: in place for the dependencies recorded, appended for the uses of a bare module name
/// that turn out to be uses of a type. The names a dependency leaves go into `renamedAway`.
void resolveModuleLedNames(CodeEntityList& merged, std::unordered_set<std::string>& renamedAway) {
    const NameSet declared = declaredTypes(merged);
    for (const auto& entity : merged) {
        std::vector<DependencyConnection>& dependencies = entity->dependencies();
        bool changed = false;
        for (auto dependency = dependencies.begin(); dependency != dependencies.end();) {
            if (dependency->writtenName.empty()) {
                ++dependency;
                continue;
            }
            std::string target = moduleLedTarget(dependency->writtenName, declared);
            if (canonicalEquals(target, dependency->dependency)) {
                ++dependency;
                continue;
            }
            changed = true;
            renamedAway.insert(dependency->dependency);
            if (target.empty() || canonicalEquals(target, entity->name())) {
                dependency = dependencies.erase(dependency);
                continue;
            }
            dependency->dependency = std::move(target);
            ++dependency;
        }
        for (const DependencyConnection& use : entity->moduleNameUses()) {
            if (!declared.count(use.writtenName) ||
                canonicalEquals(use.writtenName, entity->name()))
                continue;
            dependencies.push_back(use);
            changed = true;
        }
        if (changed)
            dependencies = removingDuplicates(dependencies);
    }
}

/// The protocols of the project by name.
std::unordered_map<std::string_view, const CodeEntity*, CanonicalHash, CanonicalEqual>
protocolsByName(const CodeEntityList& merged) {
    std::unordered_map<std::string_view, const CodeEntity*, CanonicalHash, CanonicalEqual> result;
    for (const auto& entity : merged) {
        if (entity->type() == CodeEntityType::protocol)
            result.emplace(entity->name(), entity.get());
    }
    return result;
}

/// A protocol's associated types, and those of every protocol it inherits from, at any depth
/// (a protocol the project does not declare adds none).
NameSet
inheritedAssociatedTypes(const CodeEntity& protocol,
                         const std::unordered_map<std::string_view, const CodeEntity*,
                                                  CanonicalHash, CanonicalEqual>& protocols) {
    NameSet names;
    NameSet visited{protocol.name()};
    std::vector<const CodeEntity*> pending{&protocol};
    while (!pending.empty()) {
        const CodeEntity* current = pending.back();
        pending.pop_back();
        names.insert(current->associatedTypes().begin(), current->associatedTypes().end());
        for (const auto& dependency : current->dependencies()) {
            if (dependency.type.kind != StructuralDependencyType::Case::inheritance)
                continue;
            const auto parent = protocols.find(dependency.dependency);
            if (parent != protocols.end() && visited.insert(parent->first).second)
                pending.push_back(parent->second);
        }
    }
    return names;
}

/// Inside a protocol, and its extensions in any file, the associated types it declares or
/// inherits are generic parameters: no dependencies on them, or on their members.
void dropAssociatedTypeNames(CodeEntityList& merged, std::unordered_set<std::string>& renamedAway) {
    const auto protocols = protocolsByName(merged);
    for (const auto& entity : merged) {
        if (entity->type() != CodeEntityType::protocol)
            continue;
        const NameSet associated = inheritedAssociatedTypes(*entity, protocols);
        if (associated.empty())
            continue;
        auto& dependencies = entity->dependencies();
        dependencies.erase(
            std::remove_if(dependencies.begin(), dependencies.end(),
                           [&](const DependencyConnection& dependency) {
                               if (!associated.count(firstComponent(dependency.dependency)))
                                   return false;
                               renamedAway.insert(dependency.dependency);
                               return true;
                           }),
            dependencies.end());
    }
}

using EntitiesByName =
    std::unordered_map<std::string_view, const CodeEntity*, CanonicalHash, CanonicalEqual>;

/// The nested type (or typealias) `name` of a type that `entity` inherits from, nearest first:
/// its parents, then theirs. A parent the project does not declare adds nothing.
std::optional<std::string> inheritedMemberType(const std::string& name, const CodeEntity& entity,
                                               const EntitiesByName& byName,
                                               const EntitiesByName& nested) {
    NameSet visited{entity.name()};
    std::vector<const CodeEntity*> level{&entity};
    while (!level.empty()) {
        std::vector<const CodeEntity*> next;
        for (const CodeEntity* current : level) {
            for (const auto& dependency : current->dependencies()) {
                if (dependency.type.kind != StructuralDependencyType::Case::inheritance ||
                    !visited.insert(dependency.dependency).second)
                    continue;
                std::string candidate = dependency.dependency + "." + name;
                if (nested.count(candidate))
                    return candidate;
                if (const auto parent = byName.find(dependency.dependency); parent != byName.end())
                    next.push_back(parent->second);
            }
        }
        level = std::move(next);
    }
    return std::nullopt;
}

/// After the entities of several files are merged: a simple name written inside a type, or in an
/// extension of it, that names a nested type declared in another file now names that type,
/// innermost first ("Error" inside JSON is JSON.Error). A nested type declared in the same file
/// was resolved when the file was analysed, and a name resolved no further there stays as it is.
/// A name no enclosing type declares may name a nested type of a type it inherits from, in any
/// file ("Key" inside Derived: Base is Base.Key). A name left without a module stays as it is.
void resolveNestedTypesAcrossFiles(CodeEntityList& merged,
                                   std::unordered_set<std::string>& renamedAway) {
    EntitiesByName nested;
    EntitiesByName byName;
    for (const auto& entity : merged) {
        if (entity->type() == CodeEntityType::unknown)
            continue;
        byName.emplace(entity->name(), entity.get());
        if (entity->name().find('.') != std::string::npos)
            nested.emplace(entity->name(), entity.get());
    }
    if (nested.empty())
        return;
    const auto isDeclared = [&nested](const std::string& path) { return nested.count(path) > 0; };
    for (const auto& entity : merged) {
        std::vector<DependencyConnection>& dependencies = entity->dependencies();
        bool changed = false;
        for (auto dependency = dependencies.begin(); dependency != dependencies.end();) {
            std::optional<std::string> target;
            if (dependency->dependency.find('.') == std::string::npos &&
                dependency->writtenName.empty()) {
                target = nestedTypeName(dependency->dependency, entity->name(), isDeclared);
                if (target && optionalNameEquals(nested.at(*target)->filename(),
                                                 dependency->location.filename))
                    target.reset();
                else if (!target)
                    target = inheritedMemberType(dependency->dependency, *entity, byName, nested);
            }
            if (!target) {
                ++dependency;
                continue;
            }
            renamedAway.insert(dependency->dependency);
            changed = true;
            if (canonicalEquals(*target, entity->name())) {
                dependency = dependencies.erase(dependency);
                continue;
            }
            dependency->dependency = *target;
            ++dependency;
        }
        if (changed)
            dependencies = removingDuplicates(dependencies);
    }
}

/// A placeholder that nothing depends on any more, made for a name that a dependency left, is
/// dropped.
void dropForsakenPlaceholders(CodeEntityList& merged,
                              const std::unordered_set<std::string>& renamedAway) {
    if (renamedAway.empty())
        return;
    std::unordered_set<std::string_view, CanonicalHash, CanonicalEqual> stillNamed;
    for (const auto& entity : merged) {
        for (const auto& dependency : entity->dependencies())
            stillNamed.insert(dependency.dependency);
    }
    merged.erase(std::remove_if(merged.begin(), merged.end(),
                                [&](const std::shared_ptr<CodeEntity>& entity) {
                                    return entity->type() == CodeEntityType::unknown &&
                                           entity->dependencies().empty() &&
                                           renamedAway.count(entity->name()) &&
                                           !stillNamed.count(entity->name());
                                }),
                 merged.end());
}

} // namespace

std::shared_ptr<CodeEntity> mergedEntity(const CodeEntityList& group) {
    const auto known = std::find_if(group.begin(), group.end(), [](const auto& entity) {
        return entity->type() != CodeEntityType::unknown;
    });
    const CodeEntityType type = known == group.end() ? CodeEntityType::unknown : (*known)->type();
    std::optional<std::string> filename;
    std::vector<DependencyConnection> dependencies;
    bool unsure = true;
    for (const auto& member : group) {
        if (!filename && member->filename() && member->type() == type)
            filename = member->filename();
        dependencies.insert(dependencies.end(), member->dependencies().begin(),
                            member->dependencies().end());
        unsure = unsure && member->unsure();
    }
    auto merged = CodeEntity::make(group.front()->name(), type, std::move(filename),
                                   removingDuplicates(dependencies), {}, {}, unsure);
    // Carried on for the next merge, which may know more of the project's types.
    std::vector<std::string> associated;
    std::unordered_set<DependencyConnection> uses;
    for (const auto& member : group) {
        for (const DependencyConnection& use : member->moduleNameUses()) {
            if (uses.insert(use).second)
                merged->moduleNameUses().push_back(use);
        }
        for (const std::string& name : member->associatedTypes()) {
            if (std::find(associated.begin(), associated.end(), name) == associated.end())
                associated.push_back(name);
        }
    }
    merged->setAssociatedTypes(std::move(associated));
    return merged;
}

CodeEntityList condensed(const CodeEntityList& entities) {
    EntitySet seen;
    std::vector<CountedEntity> kept;
    for (const auto& entity : entities) {
        if (seen.insert(entity).second)
            kept.push_back({entity, removingDuplicates(entity->dependencies()).size()});
    }
    std::stable_sort(kept.begin(), kept.end(), byNameThenCount);
    CodeEntityList result;
    for (std::size_t begin = 0; begin < kept.size();) {
        CodeEntityList group;
        std::size_t end = begin;
        for (; end < kept.size() &&
               canonicalEquals(kept[end].entity->name(), kept[begin].entity->name());
             ++end)
            group.push_back(kept[end].entity);
        result.push_back(mergedEntity(group));
        begin = end;
    }
    std::unordered_set<std::string> renamedAway;
    resolveModuleLedNames(result, renamedAway);
    dropAssociatedTypeNames(result, renamedAway);
    resolveNestedTypesAcrossFiles(result, renamedAway);
    dropForsakenPlaceholders(result, renamedAway);
    return result;
}

bool equals(const CodeEntityList& self, const CodeEntityList& other) {
    if (self.size() != other.size())
        return false;
    // Entities of one name are matched as a group, so their order within the list never
    // matters (a plain position-by-position test after ordering by name and dependency count
    // would depend on it). Sorting both lists by an order whose ties are the matches pairs each
    // group up in one pass.
    std::vector<ComparedEntity> sortedSelf = comparedEntities(self);
    std::vector<ComparedEntity> sortedOther = comparedEntities(other);
    std::sort(sortedSelf.begin(), sortedSelf.end(), matchOrder);
    std::sort(sortedOther.begin(), sortedOther.end(), matchOrder);
    return std::equal(sortedSelf.begin(), sortedSelf.end(), sortedOther.begin(), matches);
}

CodeEntityDiff diff(const CodeEntityList& self, const CodeEntityList& other) {
    const ExactEntitySet inOther(other.begin(), other.end());
    const auto namesakes = firstByName(other);
    ExactEntitySet common;
    CodeEntityDiff result;
    for (const auto& entity : self) {
        if (inOther.count(entity)) {
            common.insert(entity);
            continue;
        }
        const auto namesake = namesakes.find(entity->name());
        if (namesake == namesakes.end())
            continue;
        const auto& dependencies = namesake->second->dependencies();
        const std::unordered_set<DependencyConnection> known(dependencies.begin(),
                                                             dependencies.end());
        for (const auto& dependency : entity->dependencies()) {
            if (!known.count(dependency))
                result.differentDependencies.push_back(dependency);
        }
    }
    for (const auto& entity : self) {
        if (!common.count(entity))
            result.onlyInSelf.push_back(entity);
    }
    for (const auto& entity : other) {
        if (!common.count(entity))
            result.onlyInOther.push_back(entity);
    }
    return result;
}

} // namespace ordalis
