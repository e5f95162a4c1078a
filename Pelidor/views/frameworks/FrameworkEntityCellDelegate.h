#pragma once

#include "annotations/frameworks/FrameworkEntityCellViewModel.h"

#include <string>

namespace pelidor {

/// What an entity row of a framework asks of its panel.
class FrameworkEntityCellDelegate {
public:
    virtual ~FrameworkEntityCellDelegate() = default;
    virtual void renameEntity(const FrameworkEntityCellViewModel& row, const std::string& to) = 0;
    virtual void removeEntity(const FrameworkEntityCellViewModel& row) = 0;
};

} // namespace pelidor
