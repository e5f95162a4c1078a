#pragma once

#include <string>

namespace pelidor {

/// One chip of the tag cloud. A value record.
struct TagCloudItemViewModel {
    /// The tag's title.
    std::string title;

    friend bool operator==(const TagCloudItemViewModel&, const TagCloudItemViewModel&) = default;
};

} // namespace pelidor
