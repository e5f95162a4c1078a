#pragma once

#include "annotations/tags/NewTaggedElementCellViewModel.h"

#include <string>

namespace pelidor {

/// What the add-element row of a tag asks of its panel.
class NewTaggedElementCellDelegate {
public:
    virtual ~NewTaggedElementCellDelegate() = default;
    virtual void addElement(const std::string& name, const NewTaggedElementCellViewModel& row) = 0;
};

} // namespace pelidor
