#pragma once

#include "content/ActionType.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

namespace pelidor::actionfields {

/// The payload fields of one `ActionType` case as a tuple of references, in declaration order,
/// so that equality and the JSON coders walk every case the same way.

/// Converts to anything; counts the fields of a payload record by aggregate initialisation.
struct AnyField {
    template <typename T> operator T() const;
};

template <typename Payload> constexpr std::size_t countFields() {
    if constexpr (requires { Payload{AnyField{}, AnyField{}, AnyField{}}; })
        return 3;
    else if constexpr (requires { Payload{AnyField{}, AnyField{}}; })
        return 2;
    else
        return 1;
}

template <typename Payload> inline constexpr std::size_t fieldCount = countFields<Payload>();

template <typename Payload> auto fields(Payload& payload) {
    constexpr std::size_t count = fieldCount<std::remove_const_t<Payload>>;
    if constexpr (count == 3) {
        auto& [first, second, third] = payload;
        return std::tie(first, second, third);
    } else if constexpr (count == 2) {
        auto& [first, second] = payload;
        return std::tie(first, second);
    } else {
        auto& [first] = payload;
        return std::tie(first);
    }
}

/// The JSON key of each payload position.
inline constexpr std::array<std::string_view, 3> keys = {"associatedValue", "secondAssociatedValue",
                                                         "thirdAssociatedValue"};

inline constexpr std::string_view rawValueKey = "rawValue";

} // namespace pelidor::actionfields
