#pragma once

#include "xcode/PlistError.h"
#include "xcode/PlistValue.h"

#include <ordalis/support/Result.h>

#include <cstddef>
#include <string_view>

namespace ordalis::xcode {

/// How deeply arrays and dictionaries may nest before the text counts as hostile.
inline constexpr std::size_t maximumPlistDepth = 256;

/// Parses old-style (OpenStep) property-list text, the format of `project.pbxproj`: dictionaries
/// `{ key = value; }`, arrays `( a, b, )`, quoted strings ('...' or "..." with the escapes \a \b
/// \f \n \r \t \v, \U plus up to four hex digits of UTF-16, and up to three octal digits read as
/// Latin-1), unquoted strings of letters, digits and `_$/:.-`, data `<hex>`, `//` and `/* */`
/// comments, and a leading UTF-8 byte-order mark. The text must be UTF-8 and hold exactly one
/// value. One pass over the text; nesting deeper than `maximumPlistDepth` is an error. Never
/// throws.
Result<PlistValue, PlistError> parsePlist(std::string_view text);

} // namespace ordalis::xcode
