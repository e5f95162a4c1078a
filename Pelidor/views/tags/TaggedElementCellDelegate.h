#pragma once

#include "annotations/tags/TaggedElementCellViewModel.h"

#include <string>

namespace pelidor {

/// What an element row of a tag asks of its panel.
class TaggedElementCellDelegate {
public:
    virtual ~TaggedElementCellDelegate() = default;
    virtual void renameElement(const TaggedElementCellViewModel& row, const std::string& to) = 0;
    virtual void deleteElement(const TaggedElementCellViewModel& row) = 0;
};

} // namespace pelidor
