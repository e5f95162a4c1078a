#pragma once

#include <ordalis/model/Node.h>
#include <ordalis/support/Export.h>

namespace ordalis {

/// Deep equality of two hierarchies that ignores the order of siblings: same length, and after
/// sorting copies of both lists by node order, each pair has equal names and uuids, equal
/// external-framework paths and types when both are external-framework modules, and equal
/// children by this same test. Sorts the children of every compared node in place.
ORDALIS_EXPORT bool equals(const NodeList& self, const NodeList& other);

/// The nodes of `self`'s trees that `other` lacks, by name only: a node without a namesake in
/// `other` stands for its whole subtree; otherwise its children are compared with those of the
/// first namesake. Returns the node objects themselves; changes neither list.
ORDALIS_EXPORT NodeList diff(const NodeList& self, const NodeList& other);

} // namespace ordalis
