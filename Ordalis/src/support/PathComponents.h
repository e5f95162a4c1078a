#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ordalis {

/// The pieces of `text` between `separator`s, empty pieces dropped.
std::vector<std::string_view> nonEmptyComponents(std::string_view text, char separator);

/// "/" followed by `components` joined with "/".
std::string absolutePath(const std::vector<std::string_view>& components);

} // namespace ordalis
