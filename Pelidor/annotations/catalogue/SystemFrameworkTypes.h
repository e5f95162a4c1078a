#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pelidor {

/// The public type names (and a few other public names) that one system framework offers, as
/// the frameworks phase recognises them.
struct SystemFrameworkTypes {
    /// The framework's display name, also the name of the detected `Framework`.
    std::string_view displayName;
    /// The name of the list ("AppKitTypes").
    std::string_view enumeration;
    /// The names in their fixed order; no name occurs in two lists.
    std::span<const std::string_view> names;

    /// The name equal to `rawValue` exactly (case-sensitive, untrimmed), or nothing.
    std::optional<std::string_view> named(std::string_view rawValue) const;
};

/// The 18 system frameworks of the catalogue, in a fixed order. Static data: safe on any thread.
std::span<const SystemFrameworkTypes> systemFrameworkTypes();

} // namespace pelidor
