/*
 * Filters lists of type names before they are recorded as dependencies, and recognises the name a
 * type uses for itself.
 */
#include "analysis/NameFiltering.h"

#include <ordalis/support/CanonicalString.h>

#include <string_view>
#include <unordered_set>

namespace ordalis {

std::vector<std::string> namesExcept(const std::vector<std::string>& names,
                                     const std::vector<std::string>& first,
                                     const std::vector<std::string>& second) {
    // A set, so that a declaration of thousands of generic parameters stays linear.
    std::unordered_set<std::string_view, CanonicalHash, CanonicalEqual> excluded;
    // The set holds views into `first` and `second`, which outlive it. With names A, B, A, C and B
    // excluded, the result is A, A, C.
    excluded.insert(first.begin(), first.end());
    excluded.insert(second.begin(), second.end());
    std::vector<std::string> kept;
    for (const std::string& name : names) {
        if (!excluded.contains(name))
            kept.push_back(name);
    }
    return kept;
}

bool namesEnclosingType(std::string_view name) {
    return name == "Self";
}

} // namespace ordalis
