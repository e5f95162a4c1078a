// Shaping of types and generic clauses. tree-sitter-swift writes every dotted type as one
// `user_type` (`Outer.Inner<T>`, `T.Type`); here it becomes nested member types or a metatype.
#include "syntax/parser/TreeBuilder.h"

#include "syntax/parser/TreeBuilderKids.h"

#include <vector>

namespace ordalis::syntax {

// Turns the grammar's type nodes and generic clauses into syntax nodes. `shapeType` picks a shaper
// by grammar and returns false for a grammar it does not handle, which lets `shape` go on to
// expressions. A shaper sets the kind of the node that is already current, reads the children into
// `Kids`, and adds them in source order, opening extra nodes where the grammar is flatter than the
// tree wanted here. Each `open` needs its own `close`, while the current node itself is left for
// the caller to end. The generic clause shapers are reached from `shapeDeclarationPart` instead.
bool TreeBuilder::shapeType(TSNode ts, Grammar grammar) {
    switch (grammar) {
    case Grammar::UserType:
    case Grammar::TypeIdentifier:
        shapeUserType(ts, false);
        return true;
    case Grammar::ArrayType:
        shapeArrayType(ts);
        return true;
    case Grammar::DictionaryType: {
        setKind(SyntaxKind::DictionaryType);
        Kids kids(*this, ts);
        // Only named children count as types, so the brackets and the colon do not flip `key`. In
        // `[String: Int]`, `String` becomes the key type and `Int` the value type.
        bool key = true;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (ts_node_is_named(kids[i].node)) {
                add(kids[i], key ? ChildRole::KeyType : ChildRole::ValueType, Context::Type);
                key = false;
            } else {
                add(kids[i]);
            }
        }
        return true;
    }
    case Grammar::OptionalType:
        shapeOptionalType(ts);
        return true;
    case Grammar::TupleType:
        shapeTupleType(ts);
        return true;
    case Grammar::FunctionType:
        shapeFunctionType(ts);
        return true;
    case Grammar::OpaqueType:
    case Grammar::ExistentialType:
        // Both grammars give the same kind; the keyword, added as the specifier, is what tells
        // them apart afterwards.
        shapeWrapping(ts, SyntaxKind::SomeOrAnyType, ChildRole::BaseType);
        return true;
    case Grammar::ProtocolCompositionType:
        shapeComposition(ts);
        return true;
    case Grammar::Metatype:
        shapeMetatype(ts);
        return true;
    case Grammar::SuppressedConstraint:
        shapeWrapping(ts, SyntaxKind::SuppressedType, ChildRole::BaseType);
        return true;
    default:
        return false;
    }
}

// A dotted name `A.B<T>.C` as a type (nested `MemberType`s around an `IdentifierType`, or a
// `MetatypeType` for a last part `Type` or `Protocol`) or as an expression (`IdentifierExpr`,
// `MemberAccessExpr` and `SpecializeExpr`).
void TreeBuilder::shapeUserType(TSNode ts, bool asExpression) {
    std::vector<NamePart> parts = namePartsOf(ts);
    // `namePartsOf` gives no parts when it meets a child it cannot place, so such a node keeps its
    // children through the default shaping.
    if (parts.empty()) {
        shapeDefault(ts, SyntaxKind::Unknown);
        return;
    }
    // The test is limited to a lone name in a type context: with a dot, generic arguments or an
    // expression context, `class` is treated like any other name.
    if (!asExpression && parts.size() == 1 && ts_node_is_null(parts[0].arguments) &&
        textOf(parts[0].name) == "class") {
        // `protocol P: class`
        setKind(SyntaxKind::ClassRestrictionType);
        add(parts[0].name, ChildRole::None, Context::Token);
        return;
    }
    std::vector<NameLevel> levels = nameLevels(parts, asExpression);
    // The outermost level reuses the current node, so only the levels from 1 on are opened. The
    // closing loops below rely on this.
    setKind(levels[0].kind);
    for (std::size_t l = 1; l < levels.size(); ++l) {
        SyntaxKind outer = levels[l - 1].kind;
        // The role depends on the parent level, not on the level being opened. `A.B<T>` as an
        // expression is a `SpecializeExpr` holding a `MemberAccessExpr` as its expression, which
        // holds the `IdentifierExpr` of `A` as its base.
        ChildRole role = outer == SyntaxKind::SpecializeExpr     ? ChildRole::Expression
                         : outer == SyntaxKind::MemberAccessExpr ? ChildRole::Base
                                                                 : ChildRole::BaseType;
        open(levels[l].kind, role);
    }
    // The innermost level is open; each part closes the levels that end with it: first those
    // that end after its name, then those that end after its generic arguments.
    std::size_t level = levels.size();
    // For the type `Outer.Inner<T>` the levels are `MemberType` (part 1) and `IdentifierType`
    // (part 0). After `Outer`, `level` drops from 2 to 1 and the inner node closes; the dot,
    // `Inner` and `<T>` then land in the `MemberType`, and `level` drops to 0 without a close.
    for (std::size_t p = 0; p < parts.size(); ++p) {
        add(parts[p].dot, ChildRole::None, Context::Token);
        add(parts[p].name, ChildRole::Name, Context::Token);
        // Used by expressions with generic arguments: the name's node has to end here so that the
        // arguments become children of the surrounding `SpecializeExpr`. In types the arguments
        // stay in the same node as the name.
        while (level > 0 && levels[level - 1].part == p && levels[level - 1].closesAfterName) {
            // Level 0 is the node that was current on entry, so reaching it only ends the count;
            // closing it here would unbalance the tree.
            if (--level > 0)
                close();
        }
        add(parts[p].arguments, ChildRole::GenericArgumentClause);
        while (level > 0 && levels[level - 1].part == p) {
            if (--level > 0)
                close();
        }
    }
}

// The parts `.name<arguments>` of a `user_type` (or of a lone name); empty for anything else.
std::vector<TreeBuilder::NamePart> TreeBuilder::namePartsOf(TSNode ts) {
    std::vector<NamePart> parts;
    // A leaf is its own name, with null nodes for the dot and the arguments.
    if (isLeaf(ts)) {
        parts.push_back({TSNode{}, ts, TSNode{}});
        return parts;
    }
    Kids kids(*this, ts);
    TSNode dot{};
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Grammar grammar = kids[i].grammar;
        if (grammar == Grammar::Dot) {
            dot = kids[i].node;
        } else if (grammar == Grammar::TypeArguments && !parts.empty()) {
            // Arguments belong to the name before them. Arguments with no name before them fall
            // through to the last branch and make the result empty.
            parts.back().arguments = kids[i].node;
        } else if (grammar == Grammar::TypeIdentifier || grammar == Grammar::SimpleIdentifier) {
            parts.push_back({dot, kids[i].node, TSNode{}});
            // The dot is cleared once a name has taken it, so the next name cannot carry the same
            // dot again.
            dot = TSNode{};
        } else {
            return {};
        }
    }
    return parts;
}

// The nodes a dotted name becomes, from the outside in.
std::vector<TreeBuilder::NameLevel> TreeBuilder::nameLevels(const std::vector<NamePart>& parts,
                                                            bool asExpression) const {
    std::vector<NameLevel> levels;
    // Runs backwards because the last part of a dotted name is the outermost node: in `A.B.C`, `C`
    // encloses `A.B`.
    for (std::size_t p = parts.size(); p > 0; --p) {
        const NamePart& part = parts[p - 1];
        bool arguments = !ts_node_is_null(part.arguments);
        // A part with arguments gives two levels in an expression. `A.B<T>` yields
        // `SpecializeExpr` and `MemberAccessExpr`, both for part 1, then `IdentifierExpr` for part
        // 0; the middle one is marked to close after its name.
        if (asExpression) {
            if (arguments)
                levels.push_back({SyntaxKind::SpecializeExpr, p - 1, false});
            levels.push_back({p > 1 ? SyntaxKind::MemberAccessExpr : SyntaxKind::IdentifierExpr,
                              p - 1, arguments});
            continue;
        }
        // `Type` and `Protocol` mean a metatype only as the last part, after a base and without
        // arguments. `T.Type` is a metatype, a lone `Type` is an `IdentifierType`, and in
        // `A.Type.B` the middle part is an ordinary member.
        bool metatype = p == parts.size() && p > 1 && !arguments &&
                        (textOf(part.name) == "Type" || textOf(part.name) == "Protocol");
        levels.push_back({metatype ? SyntaxKind::MetatypeType
                          : p > 1  ? SyntaxKind::MemberType
                                   : SyntaxKind::IdentifierType,
                          p - 1, false});
    }
    return levels;
}

void TreeBuilder::shapeWrapping(TSNode ts, SyntaxKind kind, ChildRole innerRole) {
    setKind(kind);
    Kids kids(*this, ts);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // The named child is the wrapped type; the anonymous tokens, such as a keyword, become
        // specifiers.
        if (ts_node_is_named(kids[i].node))
            add(kids[i], innerRole, Context::Type);
        else
            add(kids[i], ChildRole::Specifier, Context::Token);
    }
}

// `[Element]`; the element may carry attributes (`[@Sendable () -> Void]`).
void TreeBuilder::shapeArrayType(TSNode ts) {
    setKind(SyntaxKind::ArrayType);
    Kids kids(*this, ts);
    // `to` stops before the closing bracket. If that bracket is absent, `to` equals the number of
    // kids and the final `addAll` adds nothing.
    auto [from, to] = addOpening(kids, Grammar::LeftBracket, Grammar::RightBracket);
    addDecoratedType(kids, from, to, ChildRole::Type);
    addAll(kids, to, kids.size());
}

// `T?`, also `T??`: one optional type per question mark.
void TreeBuilder::shapeOptionalType(TSNode ts) {
    setKind(SyntaxKind::OptionalType);
    Kids kids(*this, ts);
    // The marks follow the type they apply to, but their nodes must be opened before it, so they
    // are counted first.
    std::size_t marks = 0;
    for (std::size_t i = 0; i < kids.size(); ++i)
        marks += kids[i].grammar == Grammar::Question ? 1 : 0;
    // The current node serves the last mark, so one fewer is opened. With two marks one inner
    // optional is opened, the wrapped type goes into it, the first mark closes it, and the second
    // mark lands in the outer node.
    for (std::size_t m = 1; m < marks; ++m)
        open(SyntaxKind::OptionalType, ChildRole::WrappedType);
    std::size_t seen = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].grammar == Grammar::Question) {
            add(kids[i], ChildRole::None, Context::Token);
            if (++seen < marks)
                close();
        } else if (kids[i].field == Field::Wrapped) {
            add(kids[i], ChildRole::WrappedType, Context::Type);
        } else {
            add(kids[i]);
        }
    }
}

void TreeBuilder::shapeTupleType(TSNode ts) {
    setKind(SyntaxKind::TupleType);
    Kids kids(*this, ts);
    auto [i, end] = addOpening(kids, Grammar::LeftParen, Grammar::RightParen);
    open(SyntaxKind::TupleTypeElementList, ChildRole::Elements);
    addTupleTypeElements(kids, i, end);
    close();
    addAll(kids, end, kids.size());
}

// The elements of a tuple type or function type argument list, each with its comma.
void TreeBuilder::addTupleTypeElements(const Kids& kids, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        // Kids that are not items are added straight to the list without an element around them.
        if (kids[i].grammar != Grammar::TupleTypeItem) {
            add(kids[i], ChildRole::None, Context::Type);
            continue;
        }
        open(SyntaxKind::TupleTypeElement);
        {
            Kids parts(*this, kids[i].node);
            // `find` returns `size()` when there is no colon; then there are no labels and the
            // type starts at 0. In `_ x: Int`, `_` is the first name and `x` the second.
            std::size_t colon = parts.find(Grammar::Colon);
            std::size_t typeFrom = 0;
            if (colon < parts.size()) {
                for (std::size_t p = 0; p < colon; ++p)
                    add(parts[p], p == 0 ? ChildRole::FirstName : ChildRole::SecondName,
                        Context::Token);
                add(parts[colon]);
                typeFrom = colon + 1;
            }
            std::size_t typeTo = parts.size();
            // The ellipsis is kept out of the type's range and added after it, as a child of the
            // element.
            if (typeTo > typeFrom && parts[typeTo - 1].grammar == Grammar::Ellipsis)
                --typeTo;
            // `(any P)`: the grammar keeps a parenthesised type's parentheses in the item
            if (typeTo - typeFrom >= 3 && parts[typeFrom].grammar == Grammar::LeftParen &&
                parts[typeTo - 1].grammar == Grammar::RightParen) {
                add(parts[typeFrom++]);
                --typeTo;
            }
            addDecoratedType(parts, typeFrom, typeTo, ChildRole::Type);
            addAll(parts, typeTo, parts.size());
        }
        // Taking the comma here with `++i` puts it inside the element and keeps the outer loop
        // from adding it again as a separate kid.
        if (i + 1 < to && kids[i + 1].grammar == Grammar::Comma)
            add(kids[++i]);
        close();
    }
}

// `(A, B) async throws -> R`: the parentheses and argument list of the grammar's tuple become
// the function type's own children.
void TreeBuilder::shapeFunctionType(TSNode ts) {
    setKind(SyntaxKind::FunctionType);
    Kids kids(*this, ts);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Kid& kid = kids[i];
        if (kid.field == Field::Params && kid.grammar == Grammar::TupleType) {
            // Nesting `Kids` is possible because the constructor reads all the children before it
            // returns, leaving the builder's shared cursor free. Pool slots are handed back in
            // reverse order, so an inner `Kids` must end before the outer one.
            Kids params(*this, kid.node);
            std::size_t p = 0;
            if (p < params.size() && params[p].grammar == Grammar::LeftParen)
                add(params[p++]);
            std::size_t end = params.size();
            if (end > p && params[end - 1].grammar == Grammar::RightParen)
                --end;
            open(SyntaxKind::TupleTypeElementList, ChildRole::Arguments);
            addTupleTypeElements(params, p, end);
            close();
            addAll(params, end, params.size());
        } else if (kid.grammar == Grammar::Arrow) {
            add(kid);
            std::size_t from = i + 1;
            // The result type can span several kids: modifiers before it and a `!` after it. If
            // nothing follows the arrow, `to` equals `from` and no type is added.
            std::size_t to = decoratedTypeEnd(kids, from);
            addDecoratedType(kids, from, to, ChildRole::ReturnType);
            // Steps to the last kid of the result type, since the loop adds one. With the arrow at
            // 2 and a plain type at 3, `to` is 4 and the loop resumes at 4.
            i = to - 1;
        } else if (kid.field == Field::Params) {
            add(kid, ChildRole::None, Context::Type);
        } else {
            // What remains, such as `async` and `throws`, is kept as plain tokens.
            add(kid, ChildRole::None, Context::Token);
        }
    }
}

void TreeBuilder::shapeComposition(TSNode ts) {
    setKind(SyntaxKind::CompositionType);
    Kids kids(*this, ts);
    open(SyntaxKind::CompositionTypeElementList, ChildRole::Elements);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        open(SyntaxKind::CompositionTypeElement);
        add(kids[i], ChildRole::Type, Context::Type);
        // The `&` belongs to the element before it, so `A & B` gives the elements `A &` and `B`.
        if (i + 1 < kids.size() && kids[i + 1].grammar == Grammar::Ampersand)
            add(kids[++i]);
        close();
    }
    close();
}

void TreeBuilder::shapeMetatype(TSNode ts) {
    setKind(SyntaxKind::MetatypeType);
    Kids kids(*this, ts);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // The first child is tested before the last, so a single child counts as the base type,
        // not as the name.
        if (i == 0)
            add(kids[i], ChildRole::BaseType, Context::Type);
        else if (i + 1 == kids.size())
            add(kids[i], ChildRole::Name, Context::Token);
        else
            add(kids[i]);
    }
}

// `<T: P, U>`
void TreeBuilder::shapeTypeParameters(TSNode ts) {
    setKind(SyntaxKind::GenericParameterClause);
    Kids kids(*this, ts);
    std::size_t i = 0;
    if (i < kids.size() && kids[i].grammar == Grammar::Less)
        add(kids[i++]);
    open(SyntaxKind::GenericParameterList, ChildRole::Parameters);
    while (i < kids.size() && kids[i].grammar == Grammar::TypeParameter) {
        open(SyntaxKind::GenericParameter);
        {
            Kids parts(*this, kids[i].node);
            // The first type identifier is the parameter's name and later named children are its
            // bound: in `T: P`, `T` is the name and `P` the type. Anything before the name is
            // added without a role.
            bool named = false;
            for (std::size_t p = 0; p < parts.size(); ++p) {
                if (!named && parts[p].grammar == Grammar::TypeIdentifier) {
                    add(parts[p], ChildRole::Name, Context::Token);
                    named = true;
                } else if (named && ts_node_is_named(parts[p].node)) {
                    add(parts[p], ChildRole::Type, Context::Type);
                } else {
                    add(parts[p]);
                }
            }
        }
        // `closeListElement` looks for the comma at `i`, so `i` must already be past the
        // parameter. It closes the element either way, and its false result ends the list.
        ++i;
        if (!closeListElement(kids, i))
            break;
    }
    close();
    // A `where` clause written inside the angle brackets arrives here, along with the closing `>`.
    for (; i < kids.size(); ++i)
        add(kids[i], kids[i].grammar == Grammar::TypeConstraints ? ChildRole::GenericWhereClause
                                                                 : ChildRole::None);
}

// `where T: P, U == V`
void TreeBuilder::shapeTypeConstraints(TSNode ts) {
    setKind(SyntaxKind::GenericWhereClause);
    Kids kids(*this, ts);
    std::size_t i = 0;
    // The first kid is taken as the keyword unless it is already a constraint, so a clause that
    // starts with a constraint still gets its requirements.
    if (i < kids.size() && !ts_node_is_null(kids[i].node) &&
        kids[i].grammar != Grammar::TypeConstraint)
        add(kids[i++], ChildRole::Keyword, Context::Token);
    open(SyntaxKind::GenericRequirementList, ChildRole::Requirements);
    while (i < kids.size() && kids[i].grammar == Grammar::TypeConstraint) {
        open(SyntaxKind::GenericRequirement);
        {
            Kids parts(*this, kids[i].node);
            // The constraint's own node is dropped and its children go directly into the
            // requirement; `shapeDeclarationPart` then tells a conformance from a same-type
            // requirement.
            addAll(parts, 0, parts.size());
        }
        ++i;
        if (!closeListElement(kids, i))
            break;
    }
    close();
    addAll(kids, i, kids.size());
}

// `<A, B>`
void TreeBuilder::shapeTypeArguments(TSNode ts) {
    setKind(SyntaxKind::GenericArgumentClause);
    Kids kids(*this, ts);
    auto [i, end] = addOpening(kids, Grammar::Less, Grammar::Greater);
    open(SyntaxKind::GenericArgumentList, ChildRole::Arguments);
    // For `<A, B>` the contents are kids 1 to 4, with `end` at 4. The first argument covers 1..2
    // and takes the comma at 2, the second covers 3..4 and has none.
    while (i < end) {
        open(SyntaxKind::GenericArgument);
        std::size_t from = i;
        // An argument runs to the next comma rather than being one kid, so modifiers written
        // beside the type reach `addDecoratedType` together with it.
        while (i < end && kids[i].grammar != Grammar::Comma)
            ++i;
        addDecoratedType(kids, from, i, ChildRole::Type);
        if (i < end)
            add(kids[i++]);
        close();
    }
    close();
    addAll(kids, end, kids.size());
}

} // namespace ordalis::syntax
