#pragma once

#include "annotations/tags/TagCellViewModel.h"

#include <string>

namespace pelidor {

/// What a tag row asks of its panel.
class TagCellDelegate {
public:
    virtual ~TagCellDelegate() = default;
    virtual void toggleVisibility(const TagCellViewModel& row, bool visible) = 0;
    /// `restoreVisible`: the visibility the elements get back when the deletion is undone.
    virtual void deleteTag(const TagCellViewModel& row, bool restoreVisible) = 0;
    virtual void renameTag(const TagCellViewModel& row, const std::string& to) = 0;
};

} // namespace pelidor
