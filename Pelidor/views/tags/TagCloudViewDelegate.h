#pragma once

#include <string>

namespace pelidor {

/// Told when a chip's remove button is pressed.
class TagCloudViewDelegate {
public:
    virtual ~TagCloudViewDelegate() = default;
    /// `name`: the chip's title.
    virtual void removeTag(const std::string& name) = 0;
};

} // namespace pelidor
