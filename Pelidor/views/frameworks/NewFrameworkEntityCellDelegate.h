#pragma once

#include "annotations/frameworks/NewFrameworkEntityCellViewModel.h"

#include <string>

namespace pelidor {

/// What the new-entity row of a framework asks of its panel.
class NewFrameworkEntityCellDelegate {
public:
    virtual ~NewFrameworkEntityCellDelegate() = default;
    virtual void addEntity(const std::string& name, const NewFrameworkEntityCellViewModel& row) = 0;
};

} // namespace pelidor
