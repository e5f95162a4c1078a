/*
 * Collects the distinct paths in order, marks those that are a listed prefix of another, and
 * returns the rest as owned strings.
 */
#include "metrics/factories/InnermostIdentifiers.h"

#include <unordered_set>

namespace pelidor {

std::vector<std::string> innermostIdentifiers(const std::vector<std::string_view>& paths) {
    std::vector<std::string_view> distinct;
    std::unordered_set<std::string_view> seen;
    for (const auto path : paths) {
        if (seen.insert(path).second)
            distinct.push_back(path);
    }
    // Every proper path prefix of a listed path that is itself listed is covered.
    std::unordered_set<std::string_view> covered;
    for (const auto path : distinct) {
        // Cuts at each slash, so "M/Cell/A" tests "M" and "M/Cell" but not itself; a path
        // therefore never covers itself.
        for (std::size_t slash = path.find('/'); slash != std::string_view::npos;
             slash = path.find('/', slash + 1)) {
            const std::string_view prefix = path.substr(0, slash);
            if (seen.contains(prefix))
                covered.insert(prefix);
        }
    }
    std::vector<std::string> result;
    for (const auto path : distinct) {
        if (!covered.contains(path))
            result.emplace_back(path);
    }
    return result;
}

} // namespace pelidor
