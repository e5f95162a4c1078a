#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ordalis {

/// `names` without those equal (canonically) to a name of `first` or `second`, in order and with
/// their repetitions.
std::vector<std::string> namesExcept(const std::vector<std::string>& names,
                                     const std::vector<std::string>& first,
                                     const std::vector<std::string>& second);

/// Whether `name` is `Self`: the enclosing type itself, on which a type has no dependency.
bool namesEnclosingType(std::string_view name);

} // namespace ordalis
