#pragma once

#include <cstdint>
#include <string_view>

namespace ordalis::syntax {

/// The part a child plays in its parent; the typed accessors find children by it. Children
/// without a named part have `None`. The list of roles is ChildRoles.def.
enum class ChildRole : std::uint8_t {
#define CHILD_ROLE(name, text) name,
#include "syntax/ChildRoles.def"
};

/// The role's name in lowerCamel case (`"genericParameterClause"`), used by the text dump.
std::string_view childRoleName(ChildRole role);

} // namespace ordalis::syntax
