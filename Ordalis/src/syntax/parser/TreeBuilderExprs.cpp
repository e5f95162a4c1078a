// Shaping of expressions: calls (tree-sitter-swift's `constructor_expression` for `Set<String>()`
// is a call too), member access, `&x` as an in-out expression, casts, closures with their
// signatures, and types in expression position.
#include "syntax/parser/TreeBuilder.h"

#include "syntax/parser/TreeBuilderKids.h"

namespace ordalis::syntax {

// Returns whether the current node was shaped; on false nothing was changed and the caller may
// shape it otherwise. Comparisons pass on the result of their own test, so an ordinary `a < b`
// also yields false.
bool TreeBuilder::shapeExpression(TSNode ts, Grammar grammar) {
    switch (grammar) {
    case Grammar::SimpleIdentifier:
    case Grammar::SelfExpression:
        setKind(SyntaxKind::IdentifierExpr);
        // The same node is added again as the child of its own expression. The Token context is
        // essential: with an expression context it would come back to this case.
        add(ts, ChildRole::Name, Context::Token);
        return true;
    case Grammar::SuperExpression:
        setKind(SyntaxKind::SuperExpr);
        add(ts, ChildRole::None, Context::Token);
        return true;
    case Grammar::CallExpression:
        shapeCall(ts, false);
        return true;
    case Grammar::ConstructorExpression:
        shapeCall(ts, true);
        return true;
    case Grammar::NavigationExpression:
        shapeNavigation(ts);
        return true;
    case Grammar::PrefixExpression:
        shapePrefix(ts);
        return true;
    case Grammar::AsExpression:
        shapeAs(ts);
        return true;
    case Grammar::LambdaLiteral:
        shapeClosure(ts);
        return true;
    case Grammar::ComparisonExpression:
        return shapeSpecializedComparison(ts);
    default:
        return false;
    }
}

void TreeBuilder::shapeCall(TSNode ts, bool constructor) {
    Kids kids(*this, ts);
    // The suffix index splits the kids into what is called and how. An index of 0 leaves nothing
    // to call and kids.size() means there is no suffix, so both take the default shape.
    std::size_t suffix = kids.find(constructor ? Grammar::ConstructorSuffix : Grammar::CallSuffix);
    if (suffix == 0 || suffix == kids.size()) {
        shapeDefault(ts, SyntaxKind::Unknown);
        return;
    }
    // `a[i]` is a subscript, not a call.
    TSNode arguments = ts_node_child(kids[suffix].node, 0);
    // Brackets are recognised by the first token inside the arguments. A suffix that starts with a
    // trailing closure, as in `f { }`, fails the first test and stays a call.
    if (grammarOf(arguments) == Grammar::ValueArguments &&
        grammarOf(ts_node_child(arguments, 0)) == Grammar::LeftBracket) {
        setKind(SyntaxKind::Unknown);
        // There is no kind for a subscript access here, so this name is what tells it from other
        // Unknown nodes. The suffix is added as a kid of its own and is not dissolved as it is for
        // a call.
        m_storage.nodes[m_current].grammarType = "subscript_call";
        addCalledExpression(kids, suffix, ChildRole::Base);
        addAll(kids, suffix, kids.size());
        return;
    }
    setKind(SyntaxKind::FunctionCallExpr);
    addCalledExpression(kids, suffix, ChildRole::CalledExpression);
    // The suffix gets no node: its arguments and closures become direct children of the call.
    addCallSuffix(kids[suffix].node);
    addAll(kids, suffix + 1, kids.size());
}

// The kids before the call suffix: the called expression, with `?` an optional chaining
// (`handler?(x)`).
void TreeBuilder::addCalledExpression(const Kids& kids, std::size_t suffix, ChildRole role) {
    // In `handler?(x)` the kids are `handler`, `?` and the suffix at 2. Any other count or second
    // kid is no chaining and takes the plain path below.
    bool chained = suffix == 2 && kids[1].grammar == Grammar::Question;
    if (chained) {
        open(SyntaxKind::OptionalChainingExpr, role);
        add(kids[0], ChildRole::Expression, Context::Expr);
        add(kids[1], ChildRole::None, Context::Token);
        close();
        return;
    }
    // Needs suffix to be at least 1, which shapeCall has checked. Kids between the first one and
    // the suffix are kept without a role.
    add(kids[0], role, Context::Expr);
    addAll(kids, 1, suffix);
}

// `(arguments) { trailing closure } label: { ... }`
void TreeBuilder::addCallSuffix(TSNode suffix) {
    Kids kids(*this, suffix);
    // Only the first closure gets the TrailingClosure role; in `f { } done: { }` the second is
    // added plain, after its label.
    bool closure = false;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].grammar == Grammar::ValueArguments) {
            addValueArguments(kids[i].node);
        } else if (kids[i].grammar == Grammar::LambdaLiteral && !closure) {
            add(kids[i], ChildRole::TrailingClosure);
            closure = true;
        } else {
            add(kids[i]);
        }
    }
}

void TreeBuilder::addValueArguments(TSNode arguments) {
    Kids kids(*this, arguments);
    // The indexes i and end bound the arguments. The kids from end on are added after the list has
    // closed, so the right parenthesis is a sibling of the list.
    auto [i, end] = addOpening(kids, Grammar::LeftParen, Grammar::RightParen);
    open(SyntaxKind::LabeledExprList, ChildRole::Arguments);
    for (; i < end; ++i) {
        // A kid that is no argument stays in the list without a LabeledExpr around it.
        if (kids[i].grammar != Grammar::ValueArgument) {
            add(kids[i]);
            continue;
        }
        open(SyntaxKind::LabeledExpr);
        {
            Kids parts(*this, kids[i].node);
            for (std::size_t p = 0; p < parts.size(); ++p) {
                if (parts[p].grammar == Grammar::ValueArgumentLabel)
                    add(parts[p], ChildRole::Label, Context::Token);
                else if (parts[p].field == Field::Value)
                    add(parts[p], ChildRole::Expression, Context::Expr);
                else
                    add(parts[p]);
            }
        }
        // The comma goes inside the argument before it, and the pre-increment keeps the loop from
        // adding it again. `(x: 1, 2)` gives one element with `x`, `:`, `1` and `,` and another
        // with `2`.
        if (i + 1 < end && kids[i + 1].grammar == Grammar::Comma)
            add(kids[++i]);
        close();
    }
    close();
    addAll(kids, end, kids.size());
}

// `base.name`; the grammar keeps `.name` in a suffix node.
void TreeBuilder::shapeNavigation(TSNode ts) {
    setKind(SyntaxKind::MemberAccessExpr);
    Kids kids(*this, ts);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Looks one kid ahead: in `a?.b` the `?` is a separate kid after the target, and it must
        // be known before the base is opened.
        bool chained = i + 1 < kids.size() && kids[i + 1].grammar == Grammar::Question;
        if (kids[i].field == Field::Target && chained) {
            open(SyntaxKind::OptionalChainingExpr, ChildRole::Base);
            add(kids[i], ChildRole::Expression, Context::Expr);
            // Consumes the `?` as well, so the next turn starts at the suffix.
            add(kids[++i], ChildRole::None, Context::Token);
            close();
        } else if (kids[i].field == Field::Target) {
            add(kids[i], ChildRole::Base, Context::Expr);
        } else if (kids[i].grammar == Grammar::NavigationSuffix) {
            // The suffix node is dissolved, which makes `.` and the name direct children of the
            // member access. As tokens they are not read as an expression of their own.
            Kids parts(*this, kids[i].node);
            for (std::size_t p = 0; p < parts.size(); ++p)
                add(parts[p], parts[p].field == Field::Suffix ? ChildRole::Name : ChildRole::None,
                    Context::Token);
        } else {
            add(kids[i]);
        }
    }
}

// `&x` (in-out), `.name` (implicit member, or the member of a specialised base written as a
// comparison chain), other prefix operators as they come.
void TreeBuilder::shapePrefix(TSNode ts) {
    Kids kids(*this, ts);
    std::size_t operation = kids.findField(Field::Operation);
    std::size_t target = kids.findField(Field::Target);
    // With no operator kid, op is empty, matches neither `&` nor `.`, and the node gets the
    // default shape.
    std::string_view op = operation < kids.size() ? textOf(kids[operation].node) : "";
    if (op == "&" && target < kids.size()) {
        setKind(SyntaxKind::InOutExpr);
        for (std::size_t i = 0; i < kids.size(); ++i)
            add(kids[i], i == target ? ChildRole::Expression : ChildRole::None,
                i == target ? Context::Expr : Context::Default);
        return;
    }
    // A `.` without a target also ends here, before any kind is set.
    if (op != "." || target >= kids.size()) {
        shapeDefault(ts, SyntaxKind::Unknown);
        return;
    }
    setKind(SyntaxKind::MemberAccessExpr);
    // The entries come from shapeSpecializedComparison, which records the base before it shapes
    // the member. The node id links the two; a plain implicit member `.name` finds no entry and
    // gets no base.
    for (const SpecializedBase& base : m_specializedBases) {
        if (base.memberId != ts.id)
            continue;
        // Rebuilds `Foo<Bar>` from nodes that lie outside ts: the specialised expression holds
        // `Foo` and the clause, and the clause holds `<`, the argument list and `>`.
        open(SyntaxKind::SpecializeExpr, ChildRole::Base);
        add(base.base, ChildRole::Expression, Context::Expr);
        open(SyntaxKind::GenericArgumentClause, ChildRole::GenericArgumentClause);
        add(base.less, ChildRole::None, Context::Token);
        open(SyntaxKind::GenericArgumentList, ChildRole::Arguments);
        open(SyntaxKind::GenericArgument);
        add(base.argument, ChildRole::Type, Context::Type);
        // Argument and list are closed before `>` is added, so that it belongs to the clause; the
        // two closes after it end the clause and the specialised expression.
        close();
        close();
        add(base.greater, ChildRole::None, Context::Token);
        close();
        close();
        break;
    }
    // Runs after the base has been added, so `.` and the name follow it as in the source.
    for (std::size_t i = 0; i < kids.size(); ++i)
        add(kids[i], i == target ? ChildRole::Name : ChildRole::None, Context::Token);
}

void TreeBuilder::shapeAs(TSNode ts) {
    setKind(SyntaxKind::AsExpr);
    Kids kids(*this, ts);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // The fields are tested before the text, so an operand such as `assets` in `assets as T`
        // is not taken for the keyword because it begins with `as`. The prefix test itself also
        // covers `as?` and `as!`.
        if (kids[i].field == Field::Expr)
            add(kids[i], ChildRole::Expression, Context::Expr);
        else if (kids[i].field == Field::Name)
            add(kids[i], ChildRole::Type, Context::Type);
        else if (!ts_node_is_named(kids[i].node) || textOf(kids[i].node).substr(0, 2) == "as")
            add(kids[i], ChildRole::Keyword, Context::Token);
        else
            add(kids[i]);
    }
}

// `{ [captures] (a: A) async -> R in statements }`
void TreeBuilder::shapeClosure(TSNode ts) {
    setKind(SyntaxKind::ClosureExpr);
    Kids kids(*this, ts);
    std::size_t i = 0;
    if (i < kids.size() && kids[i].grammar == Grammar::LeftBrace)
        add(kids[i++]);
    // Only the closure's own kids are searched, so the `in` of a loop inside the statements does
    // not count. A closure like `{ $0 + 1 }` has none and gets no signature node.
    std::size_t in = kids.find(Grammar::In, i);
    if (in < kids.size()) {
        open(SyntaxKind::ClosureSignature, ChildRole::Signature);
        addClosureSignature(kids, i);
        close();
    }
    // Continues behind the signature, if there was one, and splices the statements in as
    // shapeCodeBlock does.
    for (; i < kids.size(); ++i) {
        if (kids[i].grammar == Grammar::Statements) {
            Kids statements(*this, kids[i].node);
            addAll(statements, 0, statements.size());
        } else {
            add(kids[i]);
        }
    }
}

// Everything up to and including `in`; leaves `index` after it.
void TreeBuilder::addClosureSignature(const Kids& kids, std::size_t& index) {
    for (; index < kids.size(); ++index) {
        const Kid& kid = kids[index];
        if (kid.grammar == Grammar::In) {
            // The index is moved past `in` before returning, because the return skips the loop's
            // increment; the caller would otherwise add `in` twice.
            add(kids[index++]);
            return;
        }
        if (kid.grammar == Grammar::CaptureList)
            add(kid, ChildRole::Captures);
        else if (kid.grammar == Grammar::LambdaFunctionType)
            addClosureType(kid.node);
        else
            add(kid);
    }
}

// The grammar's `lambda_function_type`: a parenthesised parameter clause or shorthand
// parameters, effects, return clause.
void TreeBuilder::addClosureType(TSNode type) {
    // The type node is dissolved into the open signature. For `(a: A) async -> R` the
    // parenthesised part is built first, then the loop below takes `async` and the return clause.
    Kids parts(*this, type);
    std::size_t p = 0;
    std::size_t leftParen = parts.find(Grammar::LeftParen);
    if (leftParen < parts.size()) {
        // Kids in front of the parenthesis are added before the clause opens, which keeps source
        // order.
        addAll(parts, 0, leftParen);
        open(SyntaxKind::ParameterClause, ChildRole::ParameterClause);
        add(parts[leftParen]);
        p = leftParen + 1;
        // The list is opened even when no parameters follow, so `()` yields an empty list and not
        // a missing one.
        open(SyntaxKind::FunctionParameterList, ChildRole::Parameters);
        if (p < parts.size() && parts[p].grammar == Grammar::LambdaFunctionTypeParameters)
            addClosureParameters(parts[p++].node, true);
        close();
        if (p < parts.size() && parts[p].grammar == Grammar::RightParen)
            add(parts[p++]);
        close();
    }
    // Parameters met here had no parenthesis before them and are the shorthand form, as in `a, b
    // in`. The return clause helper moves p itself; every other part is one step.
    while (p < parts.size()) {
        if (parts[p].grammar == Grammar::LambdaFunctionTypeParameters)
            addClosureParameters(parts[p++].node, false);
        else if (parts[p].grammar == Grammar::Arrow)
            addReturnClause(parts, p);
        else
            add(parts[p++], ChildRole::None, Context::Token);
    }
}

void TreeBuilder::addClosureParameters(TSNode parameters, bool parenthesised) {
    Kids kids(*this, parameters);
    // For the parenthesised form addClosureType has already opened the list and closes it too, so
    // only the shorthand form opens one here. The condition at the end must mirror this one.
    if (!parenthesised)
        open(SyntaxKind::ClosureShorthandParameterList, ChildRole::Parameters);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].grammar != Grammar::LambdaParameter) {
            add(kids[i]);
            continue;
        }
        open(parenthesised ? SyntaxKind::FunctionParameter : SyntaxKind::ClosureShorthandParameter);
        if (parenthesised) {
            Kids parts(*this, kids[i].node);
            std::size_t colon = parts.find(Grammar::Colon);
            // For `a b: A` the colon is at 2, so `a` is the first name and `b` the second. Without
            // a colon its index is parts.size(): all parts are names and no type is added.
            for (std::size_t p = 0; p < colon && p < parts.size(); ++p)
                add(parts[p], p == 0 ? ChildRole::FirstName : ChildRole::SecondName,
                    Context::Token);
            if (colon < parts.size()) {
                add(parts[colon]);
                addDecoratedType(parts, colon + 1, parts.size(), ChildRole::Type);
            }
        } else {
            add(kids[i], ChildRole::Name, Context::Token);
        }
        // The comma is taken into the parameter before it and skipped by the pre-increment.
        if (i + 1 < kids.size() && kids[i + 1].grammar == Grammar::Comma)
            add(kids[++i]);
        close();
    }
    if (!parenthesised)
        close();
}

// A type where an expression stands (`Foo<Bar>` of `Foo<Bar>.make()`, `[Foo]` of `[Foo]()`).
void TreeBuilder::shapeTypeAsExpression(TSNode ts, Grammar grammar) {
    if (grammar == Grammar::UserType || grammar == Grammar::TypeIdentifier) {
        shapeUserType(ts, true);
        return;
    }
    // Types other than arrays and dictionaries have no expression form here, so the same node is
    // wrapped whole as the Type child of a TypeExpr.
    if (grammar != Grammar::ArrayType && grammar != Grammar::DictionaryType) {
        setKind(SyntaxKind::TypeExpr);
        add(ts, ChildRole::Type, Context::Type);
        return;
    }
    setKind(grammar == Grammar::ArrayType ? SyntaxKind::ArrayExpr : SyntaxKind::DictionaryExpr);
    Kids kids(*this, ts);
    // In `[Foo]` the brackets are anonymous and stay tokens, while `Foo` is named and is read as
    // an expression, as the element of an array literal would be.
    for (std::size_t i = 0; i < kids.size(); ++i)
        add(kids[i], ChildRole::None,
            ts_node_is_named(kids[i].node) ? Context::Expr : Context::Token);
}

// `Foo<Bar>.make()` arrives as the comparisons `Foo < Bar > .make()`, which Swift would reject
// (comparisons do not chain), so the chain is read as the specialised expression it is: the
// node becomes the right-hand side, whose leftmost `.make` gets `Foo<Bar>` as its base.
bool TreeBuilder::shapeSpecializedComparison(TSNode ts) {
    // The numbers are the lengths of the field names and must change with them. The grammar nests
    // to the right, so `>` and `.make()` are found inside the right-hand side. Every test comes
    // before the first change, and false leaves the node as an ordinary comparison.
    TSNode lhs = ts_node_child_by_field_name(ts, "lhs", 3);
    TSNode less = ts_node_child_by_field_name(ts, "op", 2);
    TSNode rhs = ts_node_child_by_field_name(ts, "rhs", 3);
    if (ts_node_is_null(lhs) || ts_node_is_null(less) || ts_node_is_null(rhs) ||
        textOf(less) != "<" || grammarOf(rhs) != Grammar::ComparisonExpression)
        return false;
    TSNode argument = ts_node_child_by_field_name(rhs, "lhs", 3);
    TSNode greater = ts_node_child_by_field_name(rhs, "op", 2);
    TSNode rest = ts_node_child_by_field_name(rhs, "rhs", 3);
    if (ts_node_is_null(argument) || ts_node_is_null(greater) || ts_node_is_null(rest) ||
        textOf(greater) != ">")
        return false;
    Grammar baseGrammar = grammarOf(lhs);
    Grammar argumentGrammar = grammarOf(argument);
    // Spacing separates the two readings. In `Foo<Bar>.make()` `Foo` ends at byte 3 where `<`
    // starts, `Bar` ends at 7 where `>` starts, and `.make()` starts at 8 where `>` ends. With a
    // space at one of these places it remains a comparison.
    bool adjacent = ts_node_end_byte(lhs) == ts_node_start_byte(less) &&
                    ts_node_end_byte(argument) == ts_node_start_byte(greater) &&
                    ts_node_end_byte(greater) == ts_node_start_byte(rest);
    if (!adjacent ||
        (baseGrammar != Grammar::SimpleIdentifier &&
         baseGrammar != Grammar::NavigationExpression) ||
        (argumentGrammar != Grammar::SimpleIdentifier && argumentGrammar != Grammar::UserType))
        return false;
    // Descends through calls and member accesses to the prefix expression at the bottom: for
    // `.make().x` from the access to the call to `.make`. A node without named children yields
    // null, which ends the loop.
    TSNode member = rest;
    while (!ts_node_is_null(member) && grammarOf(member) != Grammar::PrefixExpression) {
        Grammar grammar = grammarOf(member);
        if (grammar != Grammar::CallExpression && grammar != Grammar::NavigationExpression)
            return false;
        member = ts_node_named_child(member, 0);
    }
    // The prefix expression must begin exactly where the right-hand side does; otherwise it is not
    // the member that directly follows `>`.
    if (ts_node_is_null(member) || ts_node_start_byte(member) != ts_node_start_byte(rest))
        return false;
    TSNode dot = ts_node_child_by_field_name(member, "operation", 9);
    if (ts_node_is_null(dot) || textOf(dot) != ".")
        return false;
    // Must precede the call to shape, during which shapePrefix looks the entry up by id. Base,
    // brackets and argument reach the tree only through this entry.
    m_specializedBases.push_back({member.id, lhs, less, argument, greater});
    // The current node takes the shape of the right-hand side, so no node for the comparison
    // itself remains.
    shape(rest, Context::Expr);
    return true;
}

} // namespace ordalis::syntax
