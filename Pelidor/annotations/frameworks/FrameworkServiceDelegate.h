#pragma once

#include "annotations/frameworks/FrameworkCellViewModel.h"

#include <vector>

namespace pelidor {

/// The receiver of the frameworks panel's rows. Called on the main thread, except for search
/// results, which come on the searching thread.
class FrameworkServiceDelegate {
public:
    virtual ~FrameworkServiceDelegate() = default;

    /// The complete, fresh rows.
    virtual void reloadFrameworks(const std::vector<FrameworkCellViewModel>& rows) = 0;
};

} // namespace pelidor
