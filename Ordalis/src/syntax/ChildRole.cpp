/*
 * Maps each child role to its text by expanding ChildRoles.def into switch cases, so names follow
 * the role list.
 */
#include "syntax/ChildRole.h"

namespace ordalis::syntax {

std::string_view childRoleName(ChildRole role) {
    switch (role) {
#define CHILD_ROLE(name, text)                                                                     \
    case ChildRole::name:                                                                          \
        return text;
#include "syntax/ChildRoles.def"
    }
    return "none";
}

} // namespace ordalis::syntax
