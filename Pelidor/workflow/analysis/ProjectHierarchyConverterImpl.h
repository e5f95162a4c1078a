/*
 * Declares an implementation without data members, so one instance can convert run after run with
 * nothing carried over.
 */
#pragma once

#include "workflow/analysis/ProjectHierarchyConverter.h"

namespace pelidor {

/// The outline converter; stateless.
class ProjectHierarchyConverterImpl final : public ProjectHierarchyConverter {
public:
    std::shared_ptr<OutlineViewModel>
    convert(const ordalis::NodeList& nodes,
            const ordalis::CodeEntityList& codeEntities) const override;
};

} // namespace pelidor
