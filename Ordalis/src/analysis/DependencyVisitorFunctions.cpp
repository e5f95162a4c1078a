#include "analysis/DependencyVisitor.h"

#include "analysis/NameFiltering.h"
#include "analysis/TextTrimming.h"
#include "syntax/CommentFreeText.h"
#include "syntax/views/clauses/FunctionSignature.h"
#include "syntax/views/clauses/GenericParameterSyntax.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/clauses/TypeInitializerClause.h"
#include "syntax/views/decls/InitializerDecl.h"
#include "syntax/views/decls/SubscriptDecl.h"
#include "syntax/views/decls/TypealiasDecl.h"

// Functions, initializers and typealiases: the types of a signature become method-parameter
// uses of the type that declares it (of the file's top-level entity for a free function), a
// typealias becomes an entity of its own.

namespace ordalis {

namespace {

using Names = DependencyVisitor::Names;

// Adds a dependency of `owner` on each name that is not one of its generic parameters nor in
// `ownNames`; stops at the first failure.
DependencyVisitor::AddStatus addParameterTypes(DependencyVisitor& visitor, const Names& names,
                                               const Names& ownNames,
                                               const StructuralDependencyType& kind,
                                               const DependencyVisitor::EntityPtr& owner,
                                               const Location& location) {
    const auto excluded = visitor.currentGenericParameterNames(owner);
    if (!excluded)
        return excluded.error();
    for (const std::string& name : namesExcept(names, ownNames, excluded.value())) {
        if (auto added = visitor.addDependency(name, kind, owner, location); !added)
            return added;
    }
    return Success{};
}

} // namespace

DependencyVisitor::EntityPtr DependencyVisitor::appendGlobalEntity() {
    EntityPtr global = globalEntity();
    m_result.push_back(global);
    noteListed(global);
    return global;
}

// A function outside every type records on the file's top-level entity, appended anew so that
// it is the last entity while the function's body is visited.
syntax::VisitAction DependencyVisitor::visitFunctionDecl(const syntax::FunctionDecl& node) {
    if (nestsTooDeep(node))
        return syntax::VisitAction::SkipChildren;
    const Location nodeLocation = publishLocation(node);
    const std::string& signature =
        pushScope(node, DeclarationScope::Kind::function, nullptr, {},
                  scopeNames(node.genericParameterClause(), node.genericWhereClause()))
            .signature = functionSignatureText(node);
    Names ownNames = genericParameterNames(node.genericParameterClause());
    const Names returnArguments = returnTypeGenericArgumentNames(node);
    ownNames.insert(ownNames.end(), returnArguments.begin(), returnArguments.end());
    const EntityPtr owner = insideType() ? recordOwner() : appendGlobalEntity();
    const auto parameterKind =
        StructuralDependencyType::use(StructuralDependencyUseCase::genericParameter, signature);
    for (const std::string& name : ownNames) {
        if (!addGenericParameter(name, parameterKind, nodeLocation, owner))
            return reportFailure(node);
    }
    const auto kind =
        StructuralDependencyType::use(StructuralDependencyUseCase::methodParameter, signature);
    if (!addParameterTypes(*this, signatureTypeNames(node), ownNames, kind, owner, nodeLocation))
        return reportFailure(node);
    return syntax::VisitAction::VisitChildren;
}

// The dependencies go to the type the initializer initializes; outside every type to the file's
// top-level entity, like a function's. A generic parameter of the initializer
// itself names no type.
syntax::VisitAction DependencyVisitor::visitInitializerDecl(const syntax::InitializerDecl& node) {
    if (nestsTooDeep(node))
        return syntax::VisitAction::SkipChildren;
    const Location nodeLocation = publishLocation(node);
    pushScope(node, DeclarationScope::Kind::other, nullptr, {},
              scopeNames(node.genericParameterClause(), node.genericWhereClause()));
    const syntax::ParameterClause clause = node.signature().parameterClause();
    const std::string text = "init" + trimmed(syntax::commentFreeText(clause));
    Names ownNames;
    for (const auto& parameter : node.genericParameterClause().parameters())
        ownNames.push_back(trimmed(parameter.name().text()));
    const auto kind =
        StructuralDependencyType::use(StructuralDependencyUseCase::methodParameter, text);
    const EntityPtr owner = insideType() ? recordOwner() : appendGlobalEntity();
    if (!addParameterTypes(*this, parameterTypeNames(clause.parameterList()), ownNames, kind, owner,
                           nodeLocation))
        return reportFailure(node);
    return syntax::VisitAction::VisitChildren;
}

// Every typealias is an entity. An alias of a plain named type inherits it; an alias of a
// specialised named type depends on the generic type and takes its arguments as generic
// parameters. Other aliased forms record nothing.
syntax::VisitAction DependencyVisitor::visitTypealiasDecl(const syntax::TypealiasDecl& node) {
    if (nestsTooDeep(node))
        return syntax::VisitAction::SkipChildren;
    const Location nodeLocation = publishLocation(node);
    const std::string name = trimmed(node.name().text());
    if (name.empty())
        return syntax::VisitAction::VisitChildren; // recovered from a syntax error: no name
    const DeclarationScope* outer = typeScope();
    const EntityPtr entity = appendEntity(
        outer && !outer->path.empty() ? outer->path + "." + name : name, CodeEntityType::typealias);
    pushScope(node, DeclarationScope::Kind::other, nullptr, {},
              scopeNames(node.genericParameterClause(), node.genericWhereClause()));
    const auto aliased = node.initializer().value().as<syntax::IdentifierType>();
    const std::string aliasedName = trimmed(aliased.name().text());
    if (aliasedName.empty())
        return syntax::VisitAction::VisitChildren;
    const syntax::GenericArgumentClause clause = aliased.genericArgumentClause();
    const AddStatus added =
        clause.isNull() ? addDependency(aliasedName, StructuralDependencyType::inheritance(),
                                        entity, nodeLocation)
                        : addGenericTypeDependencies(
                              clause, aliased,
                              StructuralDependencyType::use(
                                  StructuralDependencyUseCase::genericParameter, "typealias"),
                              entity);
    return added ? syntax::VisitAction::VisitChildren : reportFailure(node);
}

// A subscript records nothing itself; its generic parameters are in scope inside it.
syntax::VisitAction DependencyVisitor::visitSubscriptDecl(const syntax::SubscriptDecl& node) {
    if (nestsTooDeep(node))
        return syntax::VisitAction::SkipChildren;
    pushScope(node, DeclarationScope::Kind::other, nullptr, {},
              scopeNames(node.genericParameterClause(), node.genericWhereClause()));
    return syntax::VisitAction::VisitChildren;
}

} // namespace ordalis
