#include "syntax/SyntaxVisitor.h"

#include "syntax/views/decls/ActorDecl.h"
#include "syntax/views/types/ArrayType.h"
#include "syntax/views/exprs/AsExpr.h"
#include "syntax/views/decls/AssociatedtypeDecl.h"
#include "syntax/views/clauses/Attribute.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/types/AttributedType.h"
#include "syntax/views/decls/ClassDecl.h"
#include "syntax/views/exprs/ClosureExpr.h"
#include "syntax/views/clauses/ClosureSignature.h"
#include "syntax/views/exprs/CodeBlock.h"
#include "syntax/views/types/CompositionType.h"
#include "syntax/views/clauses/DeclModifier.h"
#include "syntax/views/decls/DeinitializerDecl.h"
#include "syntax/views/types/DictionaryType.h"
#include "syntax/views/decls/EnumCaseDecl.h"
#include "syntax/views/clauses/EnumCaseElement.h"
#include "syntax/views/clauses/EnumCaseParameter.h"
#include "syntax/views/clauses/EnumCaseParameterClause.h"
#include "syntax/views/decls/EnumDecl.h"
#include "syntax/views/decls/ExtensionDecl.h"
#include "syntax/views/exprs/FunctionCallExpr.h"
#include "syntax/views/decls/FunctionDecl.h"
#include "syntax/views/clauses/FunctionParameter.h"
#include "syntax/views/clauses/FunctionSignature.h"
#include "syntax/views/types/FunctionType.h"
#include "syntax/views/clauses/GenericArgument.h"
#include "syntax/views/clauses/GenericArgumentClause.h"
#include "syntax/views/clauses/GenericParameterSyntax.h"
#include "syntax/views/clauses/GenericParameterClause.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/exprs/IdentifierExpr.h"
#include "syntax/views/exprs/IdentifierPattern.h"
#include "syntax/views/types/IdentifierType.h"
#include "syntax/views/types/ImplicitlyUnwrappedOptionalType.h"
#include "syntax/views/exprs/InOutExpr.h"
#include "syntax/views/clauses/InheritanceClause.h"
#include "syntax/views/clauses/InheritedType.h"
#include "syntax/views/clauses/InitializerClause.h"
#include "syntax/views/decls/InitializerDecl.h"
#include "syntax/views/exprs/MemberAccessExpr.h"
#include "syntax/views/clauses/MemberBlock.h"
#include "syntax/views/types/MemberType.h"
#include "syntax/views/types/MetatypeType.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/types/OptionalType.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/exprs/PatternBinding.h"
#include "syntax/views/decls/ProtocolDecl.h"
#include "syntax/views/clauses/ReturnClause.h"
#include "syntax/views/types/SomeOrAnyType.h"
#include "syntax/views/decls/SourceFileSyntax.h"
#include "syntax/views/exprs/SpecializeExpr.h"
#include "syntax/views/decls/StructDecl.h"
#include "syntax/views/decls/SubscriptDecl.h"
#include "syntax/views/types/TupleType.h"
#include "syntax/views/types/TupleTypeElement.h"
#include "syntax/views/clauses/TypeAnnotation.h"
#include "syntax/views/clauses/TypeInitializerClause.h"
#include "syntax/views/decls/TypealiasDecl.h"
#include "syntax/views/decls/VariableDecl.h"

#include <vector>

namespace ordalis::syntax {

SyntaxVisitor::~SyntaxVisitor() = default;

void SyntaxVisitor::walk(const SyntaxNode& root) {
    if (root.isNull())
        return;
    std::vector<SyntaxNode> pending{root};
    while (!pending.empty()) {
        SyntaxNode node = pending.back();
        pending.pop_back();
        if (dispatch(node) == VisitAction::SkipChildren)
            continue;
        for (std::size_t i = node.childCount(); i > 0; --i)
            pending.push_back(node.child(i - 1));
    }
}

VisitAction SyntaxVisitor::dispatch(const SyntaxNode& node) {
    switch (node.kind()) {
    case SyntaxKind::SourceFile:
        return visitSourceFile(SourceFile(node));
    case SyntaxKind::MemberBlock:
        return visitMemberBlock(MemberBlock(node));
    case SyntaxKind::CodeBlock:
        return visitCodeBlock(CodeBlock(node));
    case SyntaxKind::ClassDecl:
        return visitClassDecl(ClassDecl(node));
    case SyntaxKind::StructDecl:
        return visitStructDecl(StructDecl(node));
    case SyntaxKind::EnumDecl:
        return visitEnumDecl(EnumDecl(node));
    case SyntaxKind::ActorDecl:
        return visitActorDecl(ActorDecl(node));
    case SyntaxKind::ProtocolDecl:
        return visitProtocolDecl(ProtocolDecl(node));
    case SyntaxKind::ExtensionDecl:
        return visitExtensionDecl(ExtensionDecl(node));
    case SyntaxKind::TypealiasDecl:
        return visitTypealiasDecl(TypealiasDecl(node));
    case SyntaxKind::AssociatedtypeDecl:
        return visitAssociatedtypeDecl(AssociatedtypeDecl(node));
    case SyntaxKind::InitializerDecl:
        return visitInitializerDecl(InitializerDecl(node));
    case SyntaxKind::DeinitializerDecl:
        return visitDeinitializerDecl(DeinitializerDecl(node));
    case SyntaxKind::FunctionDecl:
        return visitFunctionDecl(FunctionDecl(node));
    case SyntaxKind::SubscriptDecl:
        return visitSubscriptDecl(SubscriptDecl(node));
    case SyntaxKind::VariableDecl:
        return visitVariableDecl(VariableDecl(node));
    case SyntaxKind::PatternBinding:
        return visitPatternBinding(PatternBinding(node));
    case SyntaxKind::IdentifierPattern:
        return visitIdentifierPattern(IdentifierPattern(node));
    case SyntaxKind::TypeAnnotation:
        return visitTypeAnnotation(TypeAnnotation(node));
    case SyntaxKind::InitializerClause:
        return visitInitializerClause(InitializerClause(node));
    case SyntaxKind::TypeInitializerClause:
        return visitTypeInitializerClause(TypeInitializerClause(node));
    case SyntaxKind::EnumCaseDecl:
        return visitEnumCaseDecl(EnumCaseDecl(node));
    case SyntaxKind::EnumCaseElement:
        return visitEnumCaseElement(EnumCaseElement(node));
    case SyntaxKind::EnumCaseParameterClause:
        return visitEnumCaseParameterClause(EnumCaseParameterClause(node));
    case SyntaxKind::EnumCaseParameter:
        return visitEnumCaseParameter(EnumCaseParameter(node));
    case SyntaxKind::AttributeList:
        return visitAttributeList(AttributeList(node));
    case SyntaxKind::Attribute:
        return visitAttribute(Attribute(node));
    case SyntaxKind::ModifierList:
        return visitModifierList(ModifierList(node));
    case SyntaxKind::DeclModifier:
        return visitDeclModifier(DeclModifier(node));
    case SyntaxKind::InheritanceClause:
        return visitInheritanceClause(InheritanceClause(node));
    case SyntaxKind::InheritedType:
        return visitInheritedType(InheritedType(node));
    case SyntaxKind::GenericParameterClause:
        return visitGenericParameterClause(GenericParameterClause(node));
    case SyntaxKind::GenericParameter:
        return visitGenericParameter(GenericParameter(node));
    case SyntaxKind::GenericWhereClause:
        return visitGenericWhereClause(GenericWhereClause(node));
    case SyntaxKind::GenericArgumentClause:
        return visitGenericArgumentClause(GenericArgumentClause(node));
    case SyntaxKind::GenericArgument:
        return visitGenericArgument(GenericArgument(node));
    case SyntaxKind::FunctionSignature:
        return visitFunctionSignature(FunctionSignature(node));
    case SyntaxKind::ParameterClause:
        return visitParameterClause(ParameterClause(node));
    case SyntaxKind::FunctionParameter:
        return visitFunctionParameter(FunctionParameter(node));
    case SyntaxKind::ReturnClause:
        return visitReturnClause(ReturnClause(node));
    case SyntaxKind::IdentifierType:
        return visitIdentifierType(IdentifierType(node));
    case SyntaxKind::MemberType:
        return visitMemberType(MemberType(node));
    case SyntaxKind::ArrayType:
        return visitArrayType(ArrayType(node));
    case SyntaxKind::DictionaryType:
        return visitDictionaryType(DictionaryType(node));
    case SyntaxKind::OptionalType:
        return visitOptionalType(OptionalType(node));
    case SyntaxKind::ImplicitlyUnwrappedOptionalType:
        return visitImplicitlyUnwrappedOptionalType(ImplicitlyUnwrappedOptionalType(node));
    case SyntaxKind::TupleType:
        return visitTupleType(TupleType(node));
    case SyntaxKind::TupleTypeElement:
        return visitTupleTypeElement(TupleTypeElement(node));
    case SyntaxKind::AttributedType:
        return visitAttributedType(AttributedType(node));
    case SyntaxKind::FunctionType:
        return visitFunctionType(FunctionType(node));
    case SyntaxKind::CompositionType:
        return visitCompositionType(CompositionType(node));
    case SyntaxKind::MetatypeType:
        return visitMetatypeType(MetatypeType(node));
    case SyntaxKind::SomeOrAnyType:
        return visitSomeOrAnyType(SomeOrAnyType(node));
    case SyntaxKind::IdentifierExpr:
        return visitIdentifierExpr(IdentifierExpr(node));
    case SyntaxKind::FunctionCallExpr:
        return visitFunctionCallExpr(FunctionCallExpr(node));
    case SyntaxKind::SpecializeExpr:
        return visitSpecializeExpr(SpecializeExpr(node));
    case SyntaxKind::MemberAccessExpr:
        return visitMemberAccessExpr(MemberAccessExpr(node));
    case SyntaxKind::AsExpr:
        return visitAsExpr(AsExpr(node));
    case SyntaxKind::InOutExpr:
        return visitInOutExpr(InOutExpr(node));
    case SyntaxKind::ClosureExpr:
        return visitClosureExpr(ClosureExpr(node));
    case SyntaxKind::ClosureSignature:
        return visitClosureSignature(ClosureSignature(node));
    case SyntaxKind::Token:
        return visitToken(node);
    default:
        return visitOther(node);
    }
}

VisitAction SyntaxVisitor::visitSourceFile(const SourceFile&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitMemberBlock(const MemberBlock&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitCodeBlock(const CodeBlock&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitClassDecl(const ClassDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitStructDecl(const StructDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitEnumDecl(const EnumDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitActorDecl(const ActorDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitProtocolDecl(const ProtocolDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitExtensionDecl(const ExtensionDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitTypealiasDecl(const TypealiasDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitAssociatedtypeDecl(const AssociatedtypeDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitInitializerDecl(const InitializerDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitDeinitializerDecl(const DeinitializerDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitFunctionDecl(const FunctionDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitSubscriptDecl(const SubscriptDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitVariableDecl(const VariableDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitPatternBinding(const PatternBinding&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitIdentifierPattern(const IdentifierPattern&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitTypeAnnotation(const TypeAnnotation&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitInitializerClause(const InitializerClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitTypeInitializerClause(const TypeInitializerClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitEnumCaseDecl(const EnumCaseDecl&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitEnumCaseElement(const EnumCaseElement&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitEnumCaseParameterClause(const EnumCaseParameterClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitEnumCaseParameter(const EnumCaseParameter&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitAttributeList(const AttributeList&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitAttribute(const Attribute&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitModifierList(const ModifierList&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitDeclModifier(const DeclModifier&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitInheritanceClause(const InheritanceClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitInheritedType(const InheritedType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitGenericParameterClause(const GenericParameterClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitGenericParameter(const GenericParameter&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitGenericWhereClause(const GenericWhereClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitGenericArgumentClause(const GenericArgumentClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitGenericArgument(const GenericArgument&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitFunctionSignature(const FunctionSignature&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitParameterClause(const ParameterClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitFunctionParameter(const FunctionParameter&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitReturnClause(const ReturnClause&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitIdentifierType(const IdentifierType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitMemberType(const MemberType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitArrayType(const ArrayType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitDictionaryType(const DictionaryType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitOptionalType(const OptionalType&) {
    return VisitAction::VisitChildren;
}
VisitAction
SyntaxVisitor::visitImplicitlyUnwrappedOptionalType(const ImplicitlyUnwrappedOptionalType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitTupleType(const TupleType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitTupleTypeElement(const TupleTypeElement&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitAttributedType(const AttributedType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitFunctionType(const FunctionType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitCompositionType(const CompositionType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitMetatypeType(const MetatypeType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitSomeOrAnyType(const SomeOrAnyType&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitIdentifierExpr(const IdentifierExpr&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitFunctionCallExpr(const FunctionCallExpr&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitSpecializeExpr(const SpecializeExpr&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitMemberAccessExpr(const MemberAccessExpr&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitAsExpr(const AsExpr&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitInOutExpr(const InOutExpr&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitClosureExpr(const ClosureExpr&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitClosureSignature(const ClosureSignature&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitToken(const SyntaxNode&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitOther(const SyntaxNode&) {
    return VisitAction::VisitChildren;
}

} // namespace ordalis::syntax
