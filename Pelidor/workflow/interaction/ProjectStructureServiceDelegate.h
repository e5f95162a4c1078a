#pragma once

#include "content/OutlineViewModel.h"

#include <memory>

namespace pelidor {

/// The project-structure panel as the interaction service reaches it; called on the main
/// thread. Not owned: a panel unsets itself before it goes.
class ProjectStructureServiceDelegate {
public:
    virtual ~ProjectStructureServiceDelegate() = default;
    /// The outline to show (never null: an empty one when the document has none).
    virtual void update(const std::shared_ptr<OutlineViewModel>& outlineViewModel) = 0;
};

} // namespace pelidor
