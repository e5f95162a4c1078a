/*
 * Flattens a type expression into the list of type names it mentions, walking the syntax
 * recursively and adding to one shared output list. appendTypeNames chooses by syntax kind and
 * hands dotted and attributed types to helpers, which call it again for the types inside them. The
 * public entry points differ only in where they start: a single type, an argument clause or a
 * parameter list. Names come out from the outside in and duplicates are kept, so callers that need
 * a filtered list filter it themselves. The depth passed along bounds the recursion, and whatever
 * lies deeper is left out silently.
 */
#include "analysis/DependencyVisitor.h"

#include "analysis/NameFiltering.h"
#include "analysis/TextTrimming.h"
#include "syntax/views/clauses/GenericArgument.h"
#include "syntax/views/types/ArrayType.h"
#include "syntax/views/types/AttributedType.h"
#include "syntax/views/types/DictionaryType.h"
#include "syntax/views/types/FunctionType.h"
#include "syntax/views/types/ImplicitlyUnwrappedOptionalType.h"
#include "syntax/views/types/MemberType.h"
#include "syntax/views/types/OptionalType.h"
#include "syntax/views/types/SomeOrAnyType.h"
#include "syntax/views/types/TupleType.h"
#include "syntax/views/types/TupleTypeElement.h"

#include <string_view>

namespace ordalis {

namespace {

void appendName(std::string_view text, DependencyVisitor::Names& names) {
    std::string name = trimmed(text);
    if (!name.empty())
        names.push_back(std::move(name));
}

// `Outer.Inner` without generic arguments, white space or comments; empty when a part of the
// chain is not a plain name (`[Int].Index`).
std::string memberTypeName(const syntax::MemberType& type, unsigned depth, unsigned limit) {
    const std::string member = trimmed(type.name().text());
    // Past the limit the result is empty rather than cut short, and the emptiness passes up
    // through every caller, so a chain is named in full or not at all. `A<Int>.B.C` gives `A.B.C`.
    if (member.empty() || depth > limit)
        return {};
    const syntax::TypeSyntax base = type.baseType();
    std::string prefix;
    if (const auto identifier = base.as<syntax::IdentifierType>())
        prefix = trimmed(identifier.name().text());
    else if (const auto inner = base.as<syntax::MemberType>())
        prefix = memberTypeName(inner, depth + 1, limit);
    return prefix.empty() ? std::string() : prefix + "." + member;
}

} // namespace

std::string DependencyVisitor::memberTypePath(const syntax::MemberType& type) const {
    return memberTypeName(type, 0, maximumTypeDepth);
}

// The outermost name comes first, and visitInheritanceClause relies on that when it takes only the
// front of the list. The list is empty for a form that names nothing.
DependencyVisitor::Names DependencyVisitor::typeNames(const syntax::TypeSyntax& type) const {
    Names names;
    appendTypeNames(type, names, 0);
    return names;
}

// Arguments start at depth 1 because they sit one level below the type that holds them. Callers
// also pass the clause of a type written without arguments and count on getting no names back.
DependencyVisitor::Names
DependencyVisitor::genericArgumentNames(const syntax::GenericArgumentClause& clause) const {
    Names names;
    for (const auto& argument : clause.arguments())
        appendTypeNames(argument.type(), names, 1);
    return names;
}

// Takes an untyped list so that functions, initializers and enum cases can share it. It relies
// only on each parameter having its type as a direct child; labels and punctuation do not convert
// to a type and are skipped. `(_ a: A, b: [B])` gives A and B.
DependencyVisitor::Names
DependencyVisitor::parameterTypeNames(const syntax::SyntaxNode& parameterList) const {
    Names names;
    for (const syntax::SyntaxNode parameter : parameterList.children()) {
        for (const syntax::SyntaxNode part : parameter.children()) {
            if (const auto type = part.as<syntax::TypeSyntax>())
                appendTypeNames(type, names, 0);
        }
    }
    return names;
}

// Sugared forms give only what they contain: `[String: Box<User>?]` gives String, Box and User,
// with no Dictionary or Optional. extendedTypeName is the place where sugar becomes the generic
// type's name.
void DependencyVisitor::appendTypeNames(const syntax::TypeSyntax& type, Names& names,
                                        unsigned depth) const {
    // The null test lets callers pass a type that may be absent, such as the return type of a
    // function that has none.
    if (type.isNull() || depth > maximumTypeDepth)
        return;
    const unsigned next = depth + 1;
    switch (type.kind()) {
    case syntax::SyntaxKind::ArrayType:
        return appendTypeNames(type.as<syntax::ArrayType>().elementType(), names, next);
    case syntax::SyntaxKind::DictionaryType: {
        const auto dictionary = type.as<syntax::DictionaryType>();
        appendTypeNames(dictionary.keyType(), names, next);
        return appendTypeNames(dictionary.valueType(), names, next);
    }
    case syntax::SyntaxKind::OptionalType:
        return appendTypeNames(type.as<syntax::OptionalType>().wrappedType(), names, next);
    case syntax::SyntaxKind::ImplicitlyUnwrappedOptionalType:
        return appendTypeNames(type.as<syntax::ImplicitlyUnwrappedOptionalType>().wrappedType(),
                               names, next);
    case syntax::SyntaxKind::IdentifierType: {
        const auto identifier = type.as<syntax::IdentifierType>();
        // The parser gives the class restriction `protocol P: class` as a type named "class",
        // which no type can be called; `Self` is the enclosing type itself.
        if (identifier.name().text() == "class" || namesEnclosingType(identifier.name().text()))
            return;
        // The name must go in before its arguments, so that the front of the list is the type
        // itself and not something inside its angle brackets.
        appendName(identifier.name().text(), names);
        for (const auto& argument : identifier.genericArgumentClause().arguments())
            appendTypeNames(argument.type(), names, next);
        return;
    }
    // This case and AttributedType pass `depth` and not `next`, because their helpers add the
    // level themselves.
    case syntax::SyntaxKind::MemberType:
        return appendMemberTypeNames(type.as<syntax::MemberType>(), names, depth);
    case syntax::SyntaxKind::TupleType:
        for (const auto& element : type.as<syntax::TupleType>().elements())
            appendTypeNames(element.type(), names, next);
        return;
    case syntax::SyntaxKind::AttributedType:
        return appendAttributedTypeNames(type.as<syntax::AttributedType>(), names, depth);
    case syntax::SyntaxKind::SomeOrAnyType: {
        // `any P` is a use of P, the way a protocol type used to be written without the keyword;
        // an opaque `some P` gives none.
        const auto existential = type.as<syntax::SomeOrAnyType>();
        if (existential.specifier().text() == "any")
            appendTypeNames(existential.baseType(), names, next);
        return;
    }
    default:
        return; // function types alone, compositions, metatypes, `some`, newer forms
    }
}

// The dotted name, then the generic arguments of every part from the outermost base inwards.
void DependencyVisitor::appendMemberTypeNames(const syntax::MemberType& type, Names& names,
                                              unsigned depth) const {
    // A chain that has no plain dotted name adds nothing here, but the generic arguments found
    // along it are still collected below.
    appendName(memberTypeName(type, depth, maximumTypeDepth), names);
    std::vector<syntax::GenericArgumentClause> clauses;
    syntax::TypeSyntax part(type);
    // Walks from the last part of the chain to its base, so the clauses are gathered in reverse:
    // `Outer<A>.Inner<B>` collects `<B>` and then `<A>`. A base that is neither a member nor an
    // identifier type ends the walk and is not searched itself.
    for (unsigned level = depth; !part.isNull() && level <= maximumTypeDepth; ++level) {
        if (const auto member = part.as<syntax::MemberType>()) {
            clauses.push_back(member.genericArgumentClause());
            part = member.baseType();
        } else {
            if (const auto identifier = part.as<syntax::IdentifierType>())
                clauses.push_back(identifier.genericArgumentClause());
            break;
        }
    }
    // Reading the clauses backwards restores the written order, so the example gives Outer.Inner,
    // A, B. Every argument starts one level below the whole chain, whichever part it belongs to.
    for (auto clause = clauses.rbegin(); clause != clauses.rend(); ++clause) {
        for (const auto& argument : clause->arguments())
            appendTypeNames(argument.type(), names, depth + 1);
    }
}

// The base type's names; a function type as base adds its argument and return types' names.
void DependencyVisitor::appendAttributedTypeNames(const syntax::AttributedType& type, Names& names,
                                                  unsigned depth) const {
    const syntax::TypeSyntax base = type.baseType();
    // For a function type this call adds nothing, as appendTypeNames gives no names for a bare
    // one, so the branch below does not record anything twice.
    appendTypeNames(base, names, depth + 1);
    // Only a function type directly under the attributes is opened: `@escaping (A) -> B` gives A
    // and B, while `(A) -> B` alone gives none. Its parts are two levels down, one for the
    // function type and one for the part itself.
    if (const auto function = base.as<syntax::FunctionType>()) {
        for (const auto& argument : function.arguments())
            appendTypeNames(argument.type(), names, depth + 2);
        appendTypeNames(function.returnType(), names, depth + 2);
    }
}

} // namespace ordalis
