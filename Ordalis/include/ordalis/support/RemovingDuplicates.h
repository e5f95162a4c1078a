#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

namespace ordalis {

/// `values` without its duplicates: the first occurrence of each value is kept, in input order.
template <typename T, typename Hash = std::hash<T>, typename Equal = std::equal_to<T>>
std::vector<T> removingDuplicates(const std::vector<T>& values) {
    std::unordered_set<T, Hash, Equal> seen;
    seen.reserve(values.size());
    std::vector<T> result;
    result.reserve(values.size());
    for (const auto& value : values) {
        if (seen.insert(value).second)
            result.push_back(value);
    }
    return result;
}

} // namespace ordalis
