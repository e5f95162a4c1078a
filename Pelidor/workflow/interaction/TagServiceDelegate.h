#pragma once

#include "annotations/tags/TagCellViewModel.h"

#include <vector>

namespace pelidor {

/// The tags panel as the interaction service reaches it; called on the main thread. Not owned:
/// a panel unsets itself before it goes.
class TagServiceDelegate {
public:
    virtual ~TagServiceDelegate() = default;
    /// The complete, fresh rows.
    virtual void update(const std::vector<TagCellViewModel>& tagsViewModel) = 0;
};

} // namespace pelidor
