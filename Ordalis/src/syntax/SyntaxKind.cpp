/*
 * Names syntax kinds and sorts them into groups. Both switches expand SyntaxKinds.def, so a kind
 * added there gets its name and group together.
 */
#include "syntax/SyntaxKind.h"

namespace ordalis::syntax {

std::string_view syntaxKindName(SyntaxKind kind) {
    switch (kind) {
#define SYNTAX_KIND(name, group)                                                                   \
    case SyntaxKind::name:                                                                         \
        return #name;
#include "syntax/SyntaxKinds.def"
    }
    return "Unknown";
}

namespace {

// The enumerators must match the group words used in SyntaxKinds.def, because groupOf puts them
// directly after KindGroup::.
enum class KindGroup { STRUCTURE, DECL, PART, TYPE, TYPE_PART, EXPR, EXPR_PART };

KindGroup groupOf(SyntaxKind kind) {
    switch (kind) {
#define SYNTAX_KIND(name, group)                                                                   \
    case SyntaxKind::name:                                                                         \
        return KindGroup::group;
#include "syntax/SyntaxKinds.def"
    }
    // Reached only by a value outside the enumeration; STRUCTURE makes all three tests below
    // answer false.
    return KindGroup::STRUCTURE;
}

} // namespace

bool isTypeKind(SyntaxKind kind) {
    return groupOf(kind) == KindGroup::TYPE;
}

bool isDeclKind(SyntaxKind kind) {
    return groupOf(kind) == KindGroup::DECL;
}

bool isExprKind(SyntaxKind kind) {
    return groupOf(kind) == KindGroup::EXPR;
}

} // namespace ordalis::syntax
