#pragma once

#include "annotations/frameworks/FrameworkCellViewModel.h"

#include <string>

namespace pelidor {

/// What a framework row asks of its panel.
class FrameworkCellDelegate {
public:
    virtual ~FrameworkCellDelegate() = default;
    virtual void renameFramework(const FrameworkCellViewModel& row, const std::string& to) = 0;
    virtual void removeFramework(const FrameworkCellViewModel& row) = 0;
};

} // namespace pelidor
