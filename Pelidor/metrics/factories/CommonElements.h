#pragma once

#include <string>
#include <vector>

namespace pelidor {

/// The strings that occur in every one of `lists`, each once, in the order of the first list.
/// No lists, or an empty list among them, gives nothing.
std::vector<std::string> commonElements(const std::vector<std::vector<std::string>>& lists);

} // namespace pelidor
