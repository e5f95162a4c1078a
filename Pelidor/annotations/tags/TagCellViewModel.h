#pragma once

#include "annotations/tags/NewTaggedElementCellViewModel.h"
#include "annotations/tags/TaggedElementCellViewModel.h"

#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// One tag's row of the tags panel, rebuilt from the tag on every change. A value record.
struct TagCellViewModel {
    std::string name;
    /// The tag's visibility.
    bool enabled = true;
    bool open = false;
    /// The tag's elements, sorted.
    std::vector<TaggedElementCellViewModel> elements;
    /// Only for editable tags.
    std::optional<NewTaggedElementCellViewModel> newElementViewModel;
    bool deleteOptionEnabled = true;
    bool isRenameable = true;
    bool createdByFramework = false;

    friend bool operator==(const TagCellViewModel&, const TagCellViewModel&) = default;
};

} // namespace pelidor
