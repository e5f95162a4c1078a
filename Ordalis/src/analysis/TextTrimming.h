#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ordalis {

/// `text` without the white space and line-break characters at both ends (ASCII tab to carriage
/// return, the Unicode space separators, U+0085, U+2028 and U+2029). Nothing else is removed.
std::string trimmed(std::string_view text);

/// The lines of `text`, split at LF, VT, FF, CR, CR LF (one break), U+0085, U+2028 and U+2029;
/// the breaks themselves are dropped, empty lines included.
std::vector<std::string_view> splitLines(std::string_view text);

} // namespace ordalis
