#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

class ActorDecl;
class ArrayType;
class AsExpr;
class AssociatedtypeDecl;
class Attribute;
class AttributeList;
class AttributedType;
class ClassDecl;
class ClosureExpr;
class ClosureSignature;
class CodeBlock;
class CompositionType;
class DeclModifier;
class DeinitializerDecl;
class DictionaryType;
class EnumCaseDecl;
class EnumCaseElement;
class EnumCaseParameter;
class EnumCaseParameterClause;
class EnumDecl;
class ExtensionDecl;
class FunctionCallExpr;
class FunctionDecl;
class FunctionParameter;
class FunctionSignature;
class FunctionType;
class GenericArgument;
class GenericArgumentClause;
class GenericParameter;
class GenericParameterClause;
class GenericWhereClause;
class IdentifierExpr;
class IdentifierPattern;
class IdentifierType;
class ImplicitlyUnwrappedOptionalType;
class InOutExpr;
class InheritanceClause;
class InheritedType;
class InitializerClause;
class InitializerDecl;
class MemberAccessExpr;
class MemberBlock;
class MemberType;
class MetatypeType;
class ModifierList;
class OptionalType;
class ParameterClause;
class PatternBinding;
class ProtocolDecl;
class ReturnClause;
class SomeOrAnyType;
class SourceFile;
class SpecializeExpr;
class StructDecl;
class SubscriptDecl;
class TupleType;
class TupleTypeElement;
class TypeAnnotation;
class TypeInitializerClause;
class TypealiasDecl;
class VariableDecl;

/// What a visit answers: go on into the node's children, or skip them.
enum class VisitAction { VisitChildren, SkipChildren };

/// Base of tree visitors. `walk` visits a subtree in pre-order (a node before its children),
/// children in source order, calling the overridable visit of the node's construct; each visit
/// answers whether the node's children are visited. Every visit of this base answers
/// `VisitChildren`. Nodes of kinds without a visit of their own (lists, `Unknown`, `Error`) go
/// to `visitOther`, tokens to `visitToken`. `leave` runs for a node with children after them, when
/// its visit let the walk into them. The walk keeps its own stack, so deep nesting does not
/// overflow the call stack. A visitor is used by one thread at a time.
class SyntaxVisitor {
public:
    virtual ~SyntaxVisitor();

    /// Visits `root` and, as the visits answer, its descendants. A null node visits nothing.
    /// Stops early, answering false, when the tree's deadline passes; true otherwise.
    bool walk(const SyntaxNode& root);

protected:
    virtual VisitAction visitSourceFile(const SourceFile& node);
    virtual VisitAction visitMemberBlock(const MemberBlock& node);
    virtual VisitAction visitCodeBlock(const CodeBlock& node);
    virtual VisitAction visitClassDecl(const ClassDecl& node);
    virtual VisitAction visitStructDecl(const StructDecl& node);
    virtual VisitAction visitEnumDecl(const EnumDecl& node);
    virtual VisitAction visitActorDecl(const ActorDecl& node);
    virtual VisitAction visitProtocolDecl(const ProtocolDecl& node);
    virtual VisitAction visitExtensionDecl(const ExtensionDecl& node);
    virtual VisitAction visitTypealiasDecl(const TypealiasDecl& node);
    virtual VisitAction visitAssociatedtypeDecl(const AssociatedtypeDecl& node);
    virtual VisitAction visitInitializerDecl(const InitializerDecl& node);
    virtual VisitAction visitDeinitializerDecl(const DeinitializerDecl& node);
    virtual VisitAction visitFunctionDecl(const FunctionDecl& node);
    virtual VisitAction visitSubscriptDecl(const SubscriptDecl& node);
    virtual VisitAction visitVariableDecl(const VariableDecl& node);
    virtual VisitAction visitPatternBinding(const PatternBinding& node);
    virtual VisitAction visitIdentifierPattern(const IdentifierPattern& node);
    virtual VisitAction visitTypeAnnotation(const TypeAnnotation& node);
    virtual VisitAction visitInitializerClause(const InitializerClause& node);
    virtual VisitAction visitTypeInitializerClause(const TypeInitializerClause& node);
    virtual VisitAction visitEnumCaseDecl(const EnumCaseDecl& node);
    virtual VisitAction visitEnumCaseElement(const EnumCaseElement& node);
    virtual VisitAction visitEnumCaseParameterClause(const EnumCaseParameterClause& node);
    virtual VisitAction visitEnumCaseParameter(const EnumCaseParameter& node);
    virtual VisitAction visitAttributeList(const AttributeList& node);
    virtual VisitAction visitAttribute(const Attribute& node);
    virtual VisitAction visitModifierList(const ModifierList& node);
    virtual VisitAction visitDeclModifier(const DeclModifier& node);
    virtual VisitAction visitInheritanceClause(const InheritanceClause& node);
    virtual VisitAction visitInheritedType(const InheritedType& node);
    virtual VisitAction visitGenericParameterClause(const GenericParameterClause& node);
    virtual VisitAction visitGenericParameter(const GenericParameter& node);
    virtual VisitAction visitGenericWhereClause(const GenericWhereClause& node);
    virtual VisitAction visitGenericArgumentClause(const GenericArgumentClause& node);
    virtual VisitAction visitGenericArgument(const GenericArgument& node);
    virtual VisitAction visitFunctionSignature(const FunctionSignature& node);
    virtual VisitAction visitParameterClause(const ParameterClause& node);
    virtual VisitAction visitFunctionParameter(const FunctionParameter& node);
    virtual VisitAction visitReturnClause(const ReturnClause& node);
    virtual VisitAction visitIdentifierType(const IdentifierType& node);
    virtual VisitAction visitMemberType(const MemberType& node);
    virtual VisitAction visitArrayType(const ArrayType& node);
    virtual VisitAction visitDictionaryType(const DictionaryType& node);
    virtual VisitAction visitOptionalType(const OptionalType& node);
    virtual VisitAction
    visitImplicitlyUnwrappedOptionalType(const ImplicitlyUnwrappedOptionalType& node);
    virtual VisitAction visitTupleType(const TupleType& node);
    virtual VisitAction visitTupleTypeElement(const TupleTypeElement& node);
    virtual VisitAction visitAttributedType(const AttributedType& node);
    virtual VisitAction visitFunctionType(const FunctionType& node);
    virtual VisitAction visitCompositionType(const CompositionType& node);
    virtual VisitAction visitMetatypeType(const MetatypeType& node);
    virtual VisitAction visitSomeOrAnyType(const SomeOrAnyType& node);
    virtual VisitAction visitIdentifierExpr(const IdentifierExpr& node);
    virtual VisitAction visitFunctionCallExpr(const FunctionCallExpr& node);
    virtual VisitAction visitSpecializeExpr(const SpecializeExpr& node);
    virtual VisitAction visitMemberAccessExpr(const MemberAccessExpr& node);
    virtual VisitAction visitAsExpr(const AsExpr& node);
    virtual VisitAction visitInOutExpr(const InOutExpr& node);
    virtual VisitAction visitClosureExpr(const ClosureExpr& node);
    virtual VisitAction visitClosureSignature(const ClosureSignature& node);
    virtual VisitAction visitToken(const SyntaxNode& token);
    virtual VisitAction visitOther(const SyntaxNode& node);
    /// After the children of `node` have been visited; not for a node without children, nor after
    /// a visit that skipped them.
    virtual void leave(const SyntaxNode& node);

private:
    VisitAction dispatch(const SyntaxNode& node);
};

} // namespace ordalis::syntax
