#include "analysis/DependencyVisitor.h"

#include "analysis/TextTrimming.h"
#include "syntax/CommentFreeText.h"
#include "syntax/views/clauses/EnumCaseElement.h"
#include "syntax/views/clauses/EnumCaseParameterClause.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/InheritanceClause.h"
#include "syntax/views/clauses/InheritedType.h"
#include "syntax/views/decls/ActorDecl.h"
#include "syntax/views/decls/AssociatedtypeDecl.h"
#include "syntax/views/decls/ClassDecl.h"
#include "syntax/views/decls/EnumDecl.h"
#include "syntax/views/decls/ProtocolDecl.h"
#include "syntax/views/decls/StructDecl.h"

namespace ordalis {

namespace {

// The declarations whose clause records inheritance.
bool inheritsForAnEntity(const syntax::InheritanceClause& clause) {
    using syntax::SyntaxKind;
    switch (clause.parent().kind()) {
    case SyntaxKind::ClassDecl:
    case SyntaxKind::StructDecl:
    case SyntaxKind::EnumDecl:
    case SyntaxKind::ActorDecl:
    case SyntaxKind::ProtocolDecl:
    case SyntaxKind::ExtensionDecl:
    case SyntaxKind::AssociatedtypeDecl:
        return true;
    default:
        return false;
    }
}

// The associated types a protocol's body declares.
std::vector<std::string> associatedTypeNames(const syntax::ProtocolDecl& protocol) {
    std::vector<std::string> names;
    for (const syntax::SyntaxNode member : protocol.members()) {
        if (const auto associated = member.as<syntax::AssociatedtypeDecl>()) {
            std::string name = trimmed(associated.name().text());
            if (!name.empty())
                names.push_back(std::move(name));
        }
    }
    return names;
}

} // namespace

// Appends the declaration's entity, named by its path inside the types around it, and records
// the generic parameters of its clause, all named in the context of the first. Its members
// record on it while the walk is inside it.
syntax::VisitAction DependencyVisitor::visitTypeDeclaration(
    const syntax::SyntaxNode& node, const syntax::SyntaxNode& name, CodeEntityType type,
    const syntax::GenericParameterClause& generics, std::vector<std::string> scopeGenericNames) {
    if (nestsTooDeep(node))
        return syntax::VisitAction::SkipChildren;
    const Location nodeLocation = publishLocation(node);
    const std::string simpleName = trimmed(name.text());
    if (simpleName.empty())
        return syntax::VisitAction::VisitChildren; // recovered from a syntax error: no name
    const DeclarationScope* outer = typeScope();
    std::string path = outer && !outer->path.empty() ? outer->path + "." + simpleName : simpleName;
    const EntityPtr entity = appendEntity(path, type);
    m_genericNamesOfType[path] = scopeGenericNames;
    pushScope(node, DeclarationScope::Kind::type, entity, std::move(path),
              std::move(scopeGenericNames));
    const Names parameters = genericParameterNames(generics);
    for (const std::string& parameter : parameters) {
        const auto kind = StructuralDependencyType::use(
            StructuralDependencyUseCase::genericParameter, parameters.front());
        if (!addGenericParameter(parameter, kind, nodeLocation, entity))
            return reportFailure(node);
    }
    return syntax::VisitAction::VisitChildren;
}

syntax::VisitAction DependencyVisitor::visitProtocolDecl(const syntax::ProtocolDecl& node) {
    std::vector<std::string> associated = associatedTypeNames(node);
    std::vector<std::string> names = associated;
    const std::vector<std::string> where = scopeNames({}, node.genericWhereClause());
    names.insert(names.end(), where.begin(), where.end());
    const syntax::VisitAction action =
        visitTypeDeclaration(node, node.name(), CodeEntityType::protocol, {}, std::move(names));
    // Kept for the merge: protocols that inherit this one, and extensions in other files.
    if (const DeclarationScope* scope = typeScope(); scope && scope->declaration == node)
        scope->entity->setAssociatedTypes(std::move(associated));
    return action;
}

// An enum's generic parameter clause is not recorded, but its parameters are in scope.
syntax::VisitAction DependencyVisitor::visitEnumDecl(const syntax::EnumDecl& node) {
    return visitTypeDeclaration(
        node, node.name(), CodeEntityType::enum_, {},
        scopeNames(node.genericParameterClause(), node.genericWhereClause()));
}

syntax::VisitAction DependencyVisitor::visitStructDecl(const syntax::StructDecl& node) {
    return visitTypeDeclaration(
        node, node.name(), CodeEntityType::struct_, node.genericParameterClause(),
        scopeNames(node.genericParameterClause(), node.genericWhereClause()));
}

syntax::VisitAction DependencyVisitor::visitClassDecl(const syntax::ClassDecl& node) {
    return visitTypeDeclaration(
        node, node.name(), CodeEntityType::class_, node.genericParameterClause(),
        scopeNames(node.genericParameterClause(), node.genericWhereClause()));
}

// An actor is a reference type like a class, and is recorded as one.
syntax::VisitAction DependencyVisitor::visitActorDecl(const syntax::ActorDecl& node) {
    return visitTypeDeclaration(
        node, node.name(), CodeEntityType::class_, node.genericParameterClause(),
        scopeNames(node.genericParameterClause(), node.genericWhereClause()));
}

// Each type of an associated value is a dependency of the enum, named after the element's
// text (`success(Value),` with its trailing comma).
syntax::VisitAction DependencyVisitor::visitEnumCaseElement(const syntax::EnumCaseElement& node) {
    const Location nodeLocation = publishLocation(node);
    const syntax::EnumCaseParameterClause clause = node.parameterClause();
    if (clause.isNull())
        return syntax::VisitAction::VisitChildren;
    const auto kind = StructuralDependencyType::use(StructuralDependencyUseCase::methodParameter,
                                                    trimmed(syntax::commentFreeText(node)));
    for (const std::string& name : parameterTypeNames(clause.parameterList())) {
        if (!addDependency(name, kind, recordOwner(), nodeLocation))
            return reportFailure(node);
    }
    return syntax::VisitAction::VisitChildren;
}

// The owner moves behind one placeholder per inherited type; each inherited type gives its
// first type name (`Base<Foo>` gives Base).
syntax::VisitAction
DependencyVisitor::visitInheritanceClause(const syntax::InheritanceClause& node) {
    publishLocation(node);
    if (!inheritsForAnEntity(node))
        return syntax::VisitAction::VisitChildren;
    const EntityPtr owner = recordOwner();
    if (!owner)
        return reportFailure(node);
    CodeEntityList placeholders;
    for (const auto& inherited : node.inheritedTypes()) {
        const Names names = typeNames(inherited.type());
        if (names.empty())
            continue;
        bool stripped = false;
        const std::string name = cleanedTypeName(names.front(), &stripped);
        if (name.empty())
            continue;
        placeholders.push_back(CodeEntity::make(name, CodeEntityType::unknown, filename()));
        owner->dependencies().emplace_back(
            owner->name(), name, StructuralDependencyType::inheritance(), location(inherited));
        noteSimpleName(owner, placeholders.back(), stripped);
    }
    placeBehind(owner, placeholders);
    return syntax::VisitAction::VisitChildren;
}

} // namespace ordalis
