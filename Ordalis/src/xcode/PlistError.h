#pragma once

#include <cstddef>
#include <string>

namespace ordalis::xcode {

/// Why a property-list text could not be read: what went wrong and where. `line` and `column` are
/// 1-based; the column counts characters (UTF-8 code points) from the start of the line.
struct PlistError {
    std::string message;
    std::size_t line = 0;
    std::size_t column = 0;

    /// "line 3, column 7: unterminated string".
    std::string description() const {
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
               message;
    }

    bool operator==(const PlistError&) const = default;
};

} // namespace ordalis::xcode
