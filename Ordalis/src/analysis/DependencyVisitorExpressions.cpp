#include "analysis/DependencyVisitor.h"

#include "analysis/NameFiltering.h"
#include "analysis/TextTrimming.h"
#include "syntax/CommentFreeText.h"
#include "syntax/views/clauses/ClosureSignature.h"
#include "syntax/views/clauses/FunctionParameter.h"
#include "syntax/views/clauses/GenericArgument.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/exprs/AsExpr.h"
#include "syntax/views/exprs/FunctionCallExpr.h"
#include "syntax/views/exprs/IdentifierExpr.h"
#include "syntax/views/exprs/InOutExpr.h"
#include "syntax/views/exprs/MemberAccessExpr.h"
#include "syntax/views/exprs/SpecializeExpr.h"

// Expressions and closure signatures. Inside a function, every name used as an expression and
// every specialised type a call is made on becomes a method call, and every cast a use of the
// target type; typed closure parameters are uses anywhere.

namespace ordalis {

namespace {

using Names = DependencyVisitor::Names;

// The entity that receives what an expression records: that of the innermost type around it;
// inside a function outside every type, the file's top-level entity (which that function's
// visit appended); elsewhere the last entity. Null when there is none.
DependencyVisitor::EntityPtr expressionOwner(DependencyVisitor& visitor) {
    if (!visitor.insideType() && !visitor.enclosingFunctionDecl().isNull())
        return visitor.globalEntity();
    return visitor.recordOwner();
}

// The names a call collects from the specialised expressions among the direct children of its
// called expression: the specialised name, then the type names of its generic arguments.
Names specialisedNames(const DependencyVisitor& visitor, const syntax::SyntaxNode& called) {
    Names names;
    for (const auto& specialised : called.childrenAs<syntax::SpecializeExpr>()) {
        for (const syntax::SyntaxNode part : specialised.nodeChildren()) {
            if (const auto identifier = part.as<syntax::IdentifierExpr>()) {
                const std::string name = trimmed(identifier.identifier().text());
                if (!name.empty())
                    names.push_back(name);
            } else if (const auto clause = part.as<syntax::GenericArgumentClause>()) {
                const Names arguments = visitor.genericArgumentNames(clause);
                names.insert(names.end(), arguments.begin(), arguments.end());
            }
        }
    }
    return names;
}

// Adds a method call of each name, made in `function`, to what `node` records on; nothing to add
// cannot fail.
DependencyVisitor::AddStatus addMethodCalls(DependencyVisitor& visitor, const Names& names,
                                            const Location& location) {
    if (names.empty())
        return Success{};
    const std::string& context = visitor.enclosingFunctionSignature();
    const DependencyVisitor::EntityPtr owner = expressionOwner(visitor);
    for (const std::string& name : names) {
        if (auto added = visitor.addMethodCall(name, context, location, owner); !added)
            return added;
    }
    return Success{};
}

} // namespace

syntax::VisitAction DependencyVisitor::visitIdentifierExpr(const syntax::IdentifierExpr& node) {
    const Location nodeLocation = publishLocation(node);
    const syntax::FunctionDecl function = enclosingFunctionDecl();
    if (function.isNull())
        return syntax::VisitAction::VisitChildren;
    // A generic parameter (`T.self`) or a module (`Swift.max`) names no type of the project.
    std::string name = trimmed(syntax::commentFreeText(node));
    if (!moduleLedName(name).empty()) {
        // `Account.isValid(o)` calls on the type Account if the project declares one.
        const auto use = StructuralDependencyType::use(StructuralDependencyUseCase::methodCall,
                                                       enclosingFunctionSignature());
        if (!addModuleNameUse(name, use, expressionOwner(*this), nodeLocation))
            return reportFailure(node);
    }
    if (isModuleName(name)) {
        // `Foundation.URL(...)` uses URL: the member after the module is the name used.
        const auto access = node.parent().as<syntax::MemberAccessExpr>();
        if (access.isNull() || !(access.base() == node) || access.name().isNull())
            return syntax::VisitAction::VisitChildren;
        name = trimmed(access.name().text());
    }
    if (name.empty() || namesEnclosingType(name) || isGenericParameterInScope(name) ||
        isModuleName(name))
        return syntax::VisitAction::VisitChildren;
    if (!addMethodCalls(*this, {name}, nodeLocation))
        return reportFailure(node);
    return syntax::VisitAction::VisitChildren;
}

// The identifier expressions inside the call are recorded again by their own visits.
syntax::VisitAction DependencyVisitor::visitFunctionCallExpr(const syntax::FunctionCallExpr& node) {
    const Location nodeLocation = publishLocation(node);
    const syntax::FunctionDecl function = enclosingFunctionDecl();
    if (function.isNull())
        return syntax::VisitAction::VisitChildren;
    Names names;
    for (std::string& name : specialisedNames(*this, node.calledExpression())) {
        if (!isGenericParameterInScope(name.substr(0, name.find('.'))))
            names.push_back(std::move(name));
    }
    if (!addMethodCalls(*this, names, nodeLocation))
        return reportFailure(node);
    return syntax::VisitAction::VisitChildren;
}

syntax::VisitAction DependencyVisitor::visitAsExpr(const syntax::AsExpr& node) {
    const Location nodeLocation = publishLocation(node);
    const syntax::FunctionDecl function = enclosingFunctionDecl();
    if (function.isNull())
        return syntax::VisitAction::VisitChildren;
    const Names names = typeNames(node.type());
    if (names.empty())
        return syntax::VisitAction::VisitChildren;
    const auto kind = StructuralDependencyType::use(StructuralDependencyUseCase::cast,
                                                    enclosingFunctionSignature());
    const EntityPtr owner = expressionOwner(*this);
    for (const std::string& name : names) {
        if (!addDependency(name, kind, owner, nodeLocation))
            return reportFailure(node);
    }
    return syntax::VisitAction::VisitChildren;
}

// A pattern that casts (`case let n as T:`, `case is T:`, `catch let e as T`) uses T like
// `x as? T` does. The grammar puts `as T` of `if case let n as T = x` (and of `guard` and
// `while`) beside the pattern, in the statement; `x is T` outside a pattern is no cast.
syntax::VisitAction DependencyVisitor::visitOther(const syntax::SyntaxNode& node) {
    if (node.kind() != syntax::SyntaxKind::Unknown || enclosingFunctionDecl().isNull())
        return syntax::VisitAction::VisitChildren;
    const std::string_view grammar = node.grammarType();
    const bool pattern = grammar == "pattern";
    if (!pattern && grammar != "if_statement" && grammar != "guard_statement" &&
        grammar != "while_statement")
        return syntax::VisitAction::VisitChildren;
    EntityPtr owner;
    for (std::size_t i = 0; i + 1 < node.childCount(); ++i) {
        const syntax::SyntaxNode keyword = node.child(i);
        if (!keyword.isToken() || !(keyword.text() == "as" || (pattern && keyword.text() == "is")))
            continue;
        const auto type = node.child(i + 1).as<syntax::TypeSyntax>();
        if (type.isNull())
            continue;
        const Location typeLocation = publishLocation(type);
        const auto kind = StructuralDependencyType::use(StructuralDependencyUseCase::cast,
                                                        enclosingFunctionSignature());
        if (!owner)
            owner = expressionOwner(*this);
        for (const std::string& name : typeNames(type)) {
            if (!addDependency(name, kind, owner, typeLocation))
                return reportFailure(node);
        }
    }
    return syntax::VisitAction::VisitChildren;
}

// Closure parameters are recorded like function parameters, named by their first name.
syntax::VisitAction DependencyVisitor::visitClosureSignature(const syntax::ClosureSignature& node) {
    const Location nodeLocation = publishLocation(node);
    const syntax::ParameterClause clause = node.parameterClause();
    if (clause.isNull())
        return syntax::VisitAction::VisitChildren; // no parameters, or the short form `a, b in`
    EntityPtr owner;
    for (const auto& parameter : clause.parameters()) {
        const std::string context = trimmed(parameter.firstName().text());
        if (context.empty() || parameter.type().isNull())
            continue;
        if (!owner)
            owner = expressionOwner(*this);
        if (!owner)
            return reportFailure(node);
        const auto kind =
            StructuralDependencyType::use(StructuralDependencyUseCase::methodParameter, context);
        for (const std::string& name : typeNames(parameter.type())) {
            if (!addDependency(name, kind, owner, nodeLocation))
                return reportFailure(node);
        }
    }
    return syntax::VisitAction::VisitChildren;
}

// `&x` records nothing; its operand is visited as an expression of its own.
syntax::VisitAction DependencyVisitor::visitInOutExpr(const syntax::InOutExpr& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

} // namespace ordalis
