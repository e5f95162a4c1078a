#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelidor {

/// Reduces neighbour paths to the innermost ones: a path covers another when they are
/// equal or the other begins with it and "/" ("M/Cell" covers "M/Cell/A", not "M/CellView",
/// and "M/A" does not cover "X/M/A"). The result keeps each path that no other path of the list
/// extends, once, in order of first appearance.
std::vector<std::string> innermostIdentifiers(const std::vector<std::string_view>& paths);

} // namespace pelidor
