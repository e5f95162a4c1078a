#pragma once

#include "graph/convert/HierarchyEntities.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Node.h>

namespace pelidor {

/// Gives every module, group and source file of the project hierarchy a code entity of its own
/// (a hierarchy entity), so that the layout can place containers like entities.
class ProjectHierarchyToCodeEntityConverter {
public:
    virtual ~ProjectHierarchyToCodeEntityConverter() = default;

    /// The hierarchy entities of all modules (other than external frameworks), groups and source
    /// files below `hierarchy` (the root modules), in pre-order. Each depends on what the
    /// analysed `entities` below its node depend on, and on the module, groups and file holding
    /// each analysed target: the first connection of each of those names, with the number of all
    /// of them. New entity objects; `entities` are not changed.
    virtual HierarchyEntities convertHierarchy(const ordalis::NodeList& hierarchy,
                                               const ordalis::CodeEntityList& entities) = 0;
};

} // namespace pelidor
