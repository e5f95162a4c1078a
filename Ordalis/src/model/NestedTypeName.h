#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ordalis {

/// The nested type that a simple `name`, written inside the type at `scopePath` ("JSON.Parser"),
/// stands for: the first of "JSON.Parser.<name>", "JSON.<name>" that `isDeclared` accepts,
/// innermost first; absent when none is.
template <typename IsDeclared>
std::optional<std::string> nestedTypeName(std::string_view name, std::string_view scopePath,
                                          IsDeclared&& isDeclared) {
    std::string candidate;
    while (!scopePath.empty()) {
        candidate.assign(scopePath).append(".").append(name);
        if (isDeclared(candidate))
            return candidate;
        const std::size_t dot = scopePath.rfind('.');
        scopePath = dot == std::string_view::npos ? std::string_view() : scopePath.substr(0, dot);
    }
    return std::nullopt;
}

} // namespace ordalis
