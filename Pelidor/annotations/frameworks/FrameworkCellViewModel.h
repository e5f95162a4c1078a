#pragma once

#include "annotations/frameworks/FrameworkEntityCellViewModel.h"
#include "annotations/frameworks/NewFrameworkEntityCellViewModel.h"

#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// One framework's row of the frameworks panel. A value record.
struct FrameworkCellViewModel {
    std::string name;
    bool open = false;
    /// One row per entity, in the framework's order.
    std::vector<FrameworkEntityCellViewModel> entities;
    /// Always present for the service's rows.
    std::optional<NewFrameworkEntityCellViewModel> newElementViewModel;
    bool deleteOptionEnabled = true;
    bool isRenameable = true;

    friend bool operator==(const FrameworkCellViewModel&, const FrameworkCellViewModel&) = default;
};

} // namespace pelidor
