#pragma once

#include <string>

namespace pelidor {

/// A text that may be struck through over its whole length; the views draw it. A value record.
struct StyledText {
    std::string text;
    bool struckThrough = false;

    friend bool operator==(const StyledText&, const StyledText&) = default;
};

} // namespace pelidor
