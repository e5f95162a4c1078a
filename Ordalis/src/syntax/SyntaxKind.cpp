#include "syntax/SyntaxKind.h"

namespace ordalis::syntax {

std::string_view syntaxKindName(SyntaxKind kind) {
    switch (kind) {
    case SyntaxKind::Token:
        return "Token";
    case SyntaxKind::Unknown:
        return "Unknown";
    case SyntaxKind::Error:
        return "Error";
    case SyntaxKind::SourceFile:
        return "SourceFile";
    case SyntaxKind::CodeBlock:
        return "CodeBlock";
    case SyntaxKind::MemberBlock:
        return "MemberBlock";
    case SyntaxKind::ClassDecl:
        return "ClassDecl";
    case SyntaxKind::StructDecl:
        return "StructDecl";
    case SyntaxKind::EnumDecl:
        return "EnumDecl";
    case SyntaxKind::ActorDecl:
        return "ActorDecl";
    case SyntaxKind::ProtocolDecl:
        return "ProtocolDecl";
    case SyntaxKind::ExtensionDecl:
        return "ExtensionDecl";
    case SyntaxKind::TypealiasDecl:
        return "TypealiasDecl";
    case SyntaxKind::AssociatedtypeDecl:
        return "AssociatedtypeDecl";
    case SyntaxKind::InitializerDecl:
        return "InitializerDecl";
    case SyntaxKind::DeinitializerDecl:
        return "DeinitializerDecl";
    case SyntaxKind::FunctionDecl:
        return "FunctionDecl";
    case SyntaxKind::VariableDecl:
        return "VariableDecl";
    case SyntaxKind::SubscriptDecl:
        return "SubscriptDecl";
    case SyntaxKind::EnumCaseDecl:
        return "EnumCaseDecl";
    case SyntaxKind::ImportDecl:
        return "ImportDecl";
    case SyntaxKind::AttributeList:
        return "AttributeList";
    case SyntaxKind::Attribute:
        return "Attribute";
    case SyntaxKind::ModifierList:
        return "ModifierList";
    case SyntaxKind::DeclModifier:
        return "DeclModifier";
    case SyntaxKind::InheritanceClause:
        return "InheritanceClause";
    case SyntaxKind::InheritedTypeList:
        return "InheritedTypeList";
    case SyntaxKind::InheritedType:
        return "InheritedType";
    case SyntaxKind::GenericParameterClause:
        return "GenericParameterClause";
    case SyntaxKind::GenericParameterList:
        return "GenericParameterList";
    case SyntaxKind::GenericParameter:
        return "GenericParameter";
    case SyntaxKind::GenericWhereClause:
        return "GenericWhereClause";
    case SyntaxKind::GenericRequirementList:
        return "GenericRequirementList";
    case SyntaxKind::GenericRequirement:
        return "GenericRequirement";
    case SyntaxKind::ConformanceRequirement:
        return "ConformanceRequirement";
    case SyntaxKind::SameTypeRequirement:
        return "SameTypeRequirement";
    case SyntaxKind::GenericArgumentClause:
        return "GenericArgumentClause";
    case SyntaxKind::GenericArgumentList:
        return "GenericArgumentList";
    case SyntaxKind::GenericArgument:
        return "GenericArgument";
    case SyntaxKind::FunctionSignature:
        return "FunctionSignature";
    case SyntaxKind::ParameterClause:
        return "ParameterClause";
    case SyntaxKind::FunctionParameterList:
        return "FunctionParameterList";
    case SyntaxKind::FunctionParameter:
        return "FunctionParameter";
    case SyntaxKind::ReturnClause:
        return "ReturnClause";
    case SyntaxKind::PatternBindingList:
        return "PatternBindingList";
    case SyntaxKind::PatternBinding:
        return "PatternBinding";
    case SyntaxKind::IdentifierPattern:
        return "IdentifierPattern";
    case SyntaxKind::TuplePattern:
        return "TuplePattern";
    case SyntaxKind::WildcardPattern:
        return "WildcardPattern";
    case SyntaxKind::TypeAnnotation:
        return "TypeAnnotation";
    case SyntaxKind::InitializerClause:
        return "InitializerClause";
    case SyntaxKind::TypeInitializerClause:
        return "TypeInitializerClause";
    case SyntaxKind::AccessorBlock:
        return "AccessorBlock";
    case SyntaxKind::EnumCaseElementList:
        return "EnumCaseElementList";
    case SyntaxKind::EnumCaseElement:
        return "EnumCaseElement";
    case SyntaxKind::EnumCaseParameterClause:
        return "EnumCaseParameterClause";
    case SyntaxKind::EnumCaseParameterList:
        return "EnumCaseParameterList";
    case SyntaxKind::EnumCaseParameter:
        return "EnumCaseParameter";
    case SyntaxKind::IdentifierType:
        return "IdentifierType";
    case SyntaxKind::MemberType:
        return "MemberType";
    case SyntaxKind::ArrayType:
        return "ArrayType";
    case SyntaxKind::DictionaryType:
        return "DictionaryType";
    case SyntaxKind::OptionalType:
        return "OptionalType";
    case SyntaxKind::ImplicitlyUnwrappedOptionalType:
        return "ImplicitlyUnwrappedOptionalType";
    case SyntaxKind::TupleType:
        return "TupleType";
    case SyntaxKind::TupleTypeElementList:
        return "TupleTypeElementList";
    case SyntaxKind::TupleTypeElement:
        return "TupleTypeElement";
    case SyntaxKind::AttributedType:
        return "AttributedType";
    case SyntaxKind::FunctionType:
        return "FunctionType";
    case SyntaxKind::CompositionType:
        return "CompositionType";
    case SyntaxKind::CompositionTypeElementList:
        return "CompositionTypeElementList";
    case SyntaxKind::CompositionTypeElement:
        return "CompositionTypeElement";
    case SyntaxKind::MetatypeType:
        return "MetatypeType";
    case SyntaxKind::SomeOrAnyType:
        return "SomeOrAnyType";
    case SyntaxKind::ClassRestrictionType:
        return "ClassRestrictionType";
    case SyntaxKind::SuppressedType:
        return "SuppressedType";
    case SyntaxKind::IdentifierExpr:
        return "IdentifierExpr";
    case SyntaxKind::FunctionCallExpr:
        return "FunctionCallExpr";
    case SyntaxKind::LabeledExprList:
        return "LabeledExprList";
    case SyntaxKind::LabeledExpr:
        return "LabeledExpr";
    case SyntaxKind::SpecializeExpr:
        return "SpecializeExpr";
    case SyntaxKind::MemberAccessExpr:
        return "MemberAccessExpr";
    case SyntaxKind::AsExpr:
        return "AsExpr";
    case SyntaxKind::InOutExpr:
        return "InOutExpr";
    case SyntaxKind::ClosureExpr:
        return "ClosureExpr";
    case SyntaxKind::ClosureSignature:
        return "ClosureSignature";
    case SyntaxKind::ClosureShorthandParameterList:
        return "ClosureShorthandParameterList";
    case SyntaxKind::ClosureShorthandParameter:
        return "ClosureShorthandParameter";
    case SyntaxKind::SuperExpr:
        return "SuperExpr";
    case SyntaxKind::TypeExpr:
        return "TypeExpr";
    case SyntaxKind::ArrayExpr:
        return "ArrayExpr";
    case SyntaxKind::OptionalChainingExpr:
        return "OptionalChainingExpr";
    case SyntaxKind::DictionaryExpr:
        return "DictionaryExpr";
    }
    return "Unknown";
}

bool isTypeKind(SyntaxKind kind) {
    switch (kind) {
    case SyntaxKind::IdentifierType:
    case SyntaxKind::MemberType:
    case SyntaxKind::ArrayType:
    case SyntaxKind::DictionaryType:
    case SyntaxKind::OptionalType:
    case SyntaxKind::ImplicitlyUnwrappedOptionalType:
    case SyntaxKind::TupleType:
    case SyntaxKind::AttributedType:
    case SyntaxKind::FunctionType:
    case SyntaxKind::CompositionType:
    case SyntaxKind::MetatypeType:
    case SyntaxKind::SomeOrAnyType:
    case SyntaxKind::ClassRestrictionType:
    case SyntaxKind::SuppressedType:
        return true;
    default:
        return false;
    }
}

bool isDeclKind(SyntaxKind kind) {
    return kind >= SyntaxKind::ClassDecl && kind <= SyntaxKind::ImportDecl;
}

bool isExprKind(SyntaxKind kind) {
    switch (kind) {
    case SyntaxKind::IdentifierExpr:
    case SyntaxKind::FunctionCallExpr:
    case SyntaxKind::SpecializeExpr:
    case SyntaxKind::MemberAccessExpr:
    case SyntaxKind::AsExpr:
    case SyntaxKind::InOutExpr:
    case SyntaxKind::ClosureExpr:
    case SyntaxKind::SuperExpr:
    case SyntaxKind::TypeExpr:
    case SyntaxKind::ArrayExpr:
    case SyntaxKind::OptionalChainingExpr:
    case SyntaxKind::DictionaryExpr:
        return true;
    default:
        return false;
    }
}

} // namespace ordalis::syntax
