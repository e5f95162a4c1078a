#pragma once

#include "content/OutlineElement.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelidor {

/// Finds outline elements by their path (`OutlineElement::path`) without building the path of
/// each: an element's path can be as long as all its ancestors' names together, so building
/// every one is quadratic in a deep or long-named outline. Each element gets a hash of its path
/// from its parent's, and a lookup compares the names up the parent links. Linear in the total
/// length of the names to build, in the path's length to look up. Holds the elements until it
/// goes; their parent links must not change meanwhile.
class OutlinePathIndex final {
public:
    /// Indexes `elements`, each listed after its parent (as in `OutlineViewModel::flatten`);
    /// of elements with equal paths the first listed wins.
    explicit OutlinePathIndex(const std::vector<OutlineElementPtr>& elements);

    /// The first indexed element whose path is `path`, or null.
    OutlineElementPtr find(std::string_view path) const;

private:
    std::uint64_t hash(std::uint64_t start, std::string_view text) const;

    std::uint64_t m_base;
    std::unordered_map<std::uint64_t, std::vector<OutlineElementPtr>> m_byHash;
};

} // namespace pelidor
