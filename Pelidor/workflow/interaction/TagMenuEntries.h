#pragma once

#include <string>
#include <vector>

namespace pelidor {

/// The tag entries of the canvas context menu.
struct TagMenuEntries {
    /// The titles of the user's tags, in list order: the tags offered.
    std::vector<std::string> offeredTags;
    /// The titles of the tags that already hold every chosen node.
    std::vector<std::string> chosenTags;

    friend bool operator==(const TagMenuEntries&, const TagMenuEntries&) = default;
};

} // namespace pelidor
