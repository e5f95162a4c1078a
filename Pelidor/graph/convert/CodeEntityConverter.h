#pragma once

#include "graph/convert/Supernode.h"

namespace pelidor {

/// The converter chain of one analysis run between the analysed entities and the laid-out
/// supernode tree.
class CodeEntityConverter {
public:
    virtual ~CodeEntityConverter() = default;

    /// Places the children of `supernode` and of every supernode below it: each gets the
    /// `childPositioning` of its own children (the child entities of a source file, otherwise
    /// the entities of its child supernodes). Cannot fail.
    virtual void placeRecursively(Supernode& supernode) = 0;
};

} // namespace pelidor
