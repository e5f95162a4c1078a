#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelidor {

/// Breaks a node title into label lines. Both functions take and return UTF-8; bytes that are not
/// valid UTF-8 count as one character each and are passed through unchanged.

/// Splits before every upper-case or title-case letter and at every tab or space separator
/// (Unicode Zs; not line breaks), keeping empty parts: "MyClass" gives "", "My", "Class" and the
/// empty string gives one empty part.
std::vector<std::string> splitAtUppercaseLetters(std::string_view text);

/// The number of characters (grapheme clusters) of `text`: an emoji with its modifiers is one.
std::size_t characterCount(std::string_view text);

/// The number of bytes of `text`'s first `count` characters (grapheme clusters); the whole
/// text when it has fewer.
std::size_t characterPrefixBytes(std::string_view text, std::size_t count);

/// The first n / 2 characters (grapheme clusters, integer division) and the rest: a text of five
/// characters gives two and three.
std::pair<std::string, std::string> splitIntoHalves(std::string_view text);

} // namespace pelidor
