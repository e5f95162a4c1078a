#include "analysis/DependencyVisitor.h"

#include "analysis/TextTrimming.h"
#include "syntax/CommentFreeText.h"
#include "syntax/views/clauses/EnumCaseElement.h"
#include "syntax/views/clauses/EnumCaseParameterClause.h"
#include "syntax/views/clauses/InheritanceClause.h"
#include "syntax/views/clauses/InheritedType.h"
#include "syntax/views/decls/ClassDecl.h"
#include "syntax/views/decls/EnumDecl.h"
#include "syntax/views/decls/ProtocolDecl.h"
#include "syntax/views/decls/StructDecl.h"

namespace ordalis {

namespace {

// The declarations whose clause records inheritance; an actor's clause belongs to no entity.
bool inheritsForAnEntity(const syntax::InheritanceClause& clause) {
    using syntax::SyntaxKind;
    switch (clause.parent().kind()) {
    case SyntaxKind::ClassDecl:
    case SyntaxKind::StructDecl:
    case SyntaxKind::EnumDecl:
    case SyntaxKind::ProtocolDecl:
    case SyntaxKind::ExtensionDecl:
    case SyntaxKind::AssociatedtypeDecl:
        return true;
    default:
        return false;
    }
}

} // namespace

// Appends the declaration's entity (so that its children find it) and records the generic
// parameters of its clause, all named in the context of the first.
syntax::VisitAction
DependencyVisitor::visitTypeDeclaration(const syntax::SyntaxNode& node,
                                        const syntax::SyntaxNode& name, CodeEntityType type,
                                        const syntax::GenericParameterClause& generics) {
    const Location nodeLocation = publishLocation(node);
    const std::string entityName = trimmed(name.text());
    if (entityName.empty())
        return syntax::VisitAction::VisitChildren; // recovered from a syntax error: no name
    const EntityPtr entity = appendEntity(entityName, type, node);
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
    return visitTypeDeclaration(node, node.name(), CodeEntityType::protocol, {});
}

// An enum's generic parameter clause is not recorded.
syntax::VisitAction DependencyVisitor::visitEnumDecl(const syntax::EnumDecl& node) {
    return visitTypeDeclaration(node, node.name(), CodeEntityType::enum_, {});
}

syntax::VisitAction DependencyVisitor::visitStructDecl(const syntax::StructDecl& node) {
    return visitTypeDeclaration(node, node.name(), CodeEntityType::struct_,
                                node.genericParameterClause());
}

syntax::VisitAction DependencyVisitor::visitClassDecl(const syntax::ClassDecl& node) {
    return visitTypeDeclaration(node, node.name(), CodeEntityType::class_,
                                node.genericParameterClause());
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
        if (!addDependency(name, kind, recordOwner(node), nodeLocation))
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
    const EntityPtr owner = recordOwner(node);
    if (!owner)
        return reportFailure(node);
    CodeEntityList placeholders;
    for (const auto& inherited : node.inheritedTypes()) {
        const Names names = typeNames(inherited.type());
        if (names.empty())
            continue;
        placeholders.push_back(
            CodeEntity::make(names.front(), CodeEntityType::unknown, filename()));
        owner->dependencies().emplace_back(owner->name(), names.front(),
                                           StructuralDependencyType::inheritance(),
                                           location(inherited));
    }
    placeBehind(owner, placeholders);
    return syntax::VisitAction::VisitChildren;
}

} // namespace ordalis
