#pragma once

#include <string>

namespace pelidor {

/// The row for adding an element to an editable tag. A value record.
struct NewTaggedElementCellViewModel {
    /// The localised hint, naming the tag.
    std::string placeholder;
    std::string tagName;
    bool isTagVisible = true;
    /// True for the tag whose row should take the keyboard focus.
    bool shouldFocus = false;

    friend bool operator==(const NewTaggedElementCellViewModel&,
                           const NewTaggedElementCellViewModel&) = default;
};

} // namespace pelidor
