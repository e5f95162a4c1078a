#pragma once

#include <string>

namespace pelidor {

/// One element row of a tag. A value record.
struct TaggedElementCellViewModel {
    std::string name;
    std::string tagName;
    bool isTagVisible = true;
    bool isEditable = true;
    bool isDeletable = true;

    friend bool operator==(const TaggedElementCellViewModel&,
                           const TaggedElementCellViewModel&) = default;
};

} // namespace pelidor
