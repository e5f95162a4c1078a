#pragma once

#include "content/OutlineViewModel.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Node.h>

#include <memory>

namespace pelidor {

/// Builds the outline of a run from its project hierarchy and its code entities.
class ProjectHierarchyConverter {
public:
    virtual ~ProjectHierarchyConverter() = default;

    /// A new outline: the top-level nodes except external-package modules, converted in order
    /// (modules, groups, source files with one entity element per entity of that file name).
    /// Never fails.
    virtual std::shared_ptr<OutlineViewModel>
    convert(const ordalis::NodeList& nodes, const ordalis::CodeEntityList& codeEntities) const = 0;
};

} // namespace pelidor
