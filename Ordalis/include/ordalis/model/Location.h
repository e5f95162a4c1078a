#pragma once

#include <ordalis/support/Export.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ordalis {

/// Where in a source file something was found. A value record.
struct ORDALIS_EXPORT Location {
    std::optional<std::string> filename; ///< file name (last path component) of the source file
    std::optional<std::int64_t> line;    ///< line number as the parser reports it

    Location() = default;
    Location(std::optional<std::string> filename, std::optional<std::int64_t> line);

    /// "in <file>, " when a file name is present, then "on line <n>" when a line is present.
    std::string description() const;

    /// Equal when both file names are absent or canonically equal, and both lines are absent or
    /// equal.
    bool operator==(const Location& other) const;
    /// By file name (absent taken as ""), then by line (absent taken as 0).
    bool operator<(const Location& other) const;
    bool operator>(const Location& other) const { return other < *this; }
    bool operator<=(const Location& other) const { return !(other < *this); }
    bool operator>=(const Location& other) const { return !(*this < other); }

    /// Agrees with `==`.
    std::size_t hash() const;

    /// {"filename": string, "line": integer}, each key only when the field is present.
    nlohmann::json toJson() const;
    /// Reads the object written by `toJson`; missing or null keys give absent fields. Never
    /// throws. `codingPath` prefixes the paths of errors (for records nested in other documents).
    static Result<Location, JsonError> fromJson(const nlohmann::json& json,
                                                const std::string& codingPath = {});
    /// Parses and reads JSON text (nesting limited, see `parseJson`). Never throws.
    static Result<Location, JsonError> fromJsonText(std::string_view text);
};

} // namespace ordalis

template <> struct std::hash<ordalis::Location> {
    std::size_t operator()(const ordalis::Location& value) const { return value.hash(); }
};
