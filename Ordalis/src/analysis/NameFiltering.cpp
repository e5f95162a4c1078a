#include "analysis/NameFiltering.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>

namespace ordalis {

namespace {

bool containsName(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const std::string& other) { return canonicalEquals(other, name); });
}

} // namespace

std::vector<std::string> namesExcept(const std::vector<std::string>& names,
                                     const std::vector<std::string>& first,
                                     const std::vector<std::string>& second) {
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (!containsName(first, name) && !containsName(second, name))
            kept.push_back(name);
    }
    return kept;
}

bool namesEnclosingType(std::string_view name) {
    return name == "Self";
}

} // namespace ordalis
