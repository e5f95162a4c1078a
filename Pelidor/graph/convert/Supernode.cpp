/*
 * Constructs supernodes and compares them by value. Equality descends through the child supernodes
 * but looks at parents by entity name alone, since a full comparison of parents would come back
 * down to the same children without end. The constructor stores what it is given and does not add
 * the new node to its parent's children.
 */
#include "graph/convert/Supernode.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <utility>

namespace pelidor {

namespace {

bool sameEntities(const ordalis::CodeEntityList& a, const ordalis::CodeEntityList& b) {
    // The order counts, and lists of different length are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), ordalis::CodeEntityValueEqual{});
}

bool sameChildren(const std::vector<SupernodePtr>& a, const std::vector<SupernodePtr>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SupernodePtr& x, const SupernodePtr& y) { return *x == *y; });
}

bool samePositioning(const std::optional<Positioning>& a, const std::optional<Positioning>& b) {
    // A missing positioning equals another missing one, but not one that is present and empty.
    if (!a || !b)
        return !a && !b;
    if (a->size() != b->size())
        return false;
    // With equal sizes, looking up one side's names in the other is enough: A, B against A, C
    // fails at B.
    return std::all_of(a->begin(), a->end(), [&b](const auto& entry) {
        const auto other = b->find(entry.first);
        return other != b->end() && other->second.x() == entry.second.x() &&
               other->second.y() == entry.second.y();
    });
}

bool sameParents(const Supernode& a, const Supernode& b) {
    // A parent that no longer exists locks to null and counts as no parent.
    const auto parentA = a.parentSupernode.lock();
    const auto parentB = b.parentSupernode.lock();
    if (!parentA || !parentB)
        return !parentA && !parentB;
    return ordalis::canonicalEquals(parentA->codeEntity->name(), parentB->codeEntity->name());
}

} // namespace

Supernode::Supernode(std::shared_ptr<ordalis::CodeEntity> codeEntity_,
                     SharedEntityList childEntities_, const SupernodePtr& parentSupernode_,
                     SupernodeType type_, std::optional<Positioning> childPositioning_,
                     std::int64_t hierarchyLevel_, std::string path_,
                     std::vector<SupernodePtr> childSupernodes_)
    : codeEntity(std::move(codeEntity_))
    , childEntities(std::move(childEntities_))
    , parentSupernode(parentSupernode_)
    , type(type_)
    , childPositioning(std::move(childPositioning_))
    , hierarchyLevel(hierarchyLevel_)
    , path(std::move(path_))
    , childSupernodes(std::move(childSupernodes_)) {}

// `childEntityConnections` is left out too, so supernodes that differ in that count alone are
// equal.
bool operator==(const Supernode& a, const Supernode& b) {
    return ordalis::CodeEntityValueEqual{}(a.codeEntity, b.codeEntity) &&
           sameEntities(a.childEntities, b.childEntities) &&
           sameChildren(a.childSupernodes, b.childSupernodes) &&
           samePositioning(a.childPositioning, b.childPositioning) && a.type == b.type &&
           ordalis::canonicalEquals(a.path, b.path) && sameParents(a, b);
}

} // namespace pelidor
