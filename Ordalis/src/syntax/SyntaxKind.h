#pragma once

#include <cstdint>
#include <string_view>

namespace ordalis::syntax {

/// The construct a node of the Swift syntax tree stands for. The names follow the Swift
/// grammar's own terms (a class declaration is `ClassDecl`, a simple type identifier is
/// `IdentifierType`, an identifier expression is `IdentifierExpr`). Lists are nodes of their own
/// whose children are the elements; an element owns its trailing comma.
enum class SyntaxKind : std::uint8_t {
    // Structure
    Token,   ///< a leaf: keyword, identifier, punctuation, operator or literal text
    Unknown, ///< a construct without a shape of its own here; `grammarType()` names it
    Error,   ///< text the parser could not fit into the grammar (its recovery)
    SourceFile,
    CodeBlock,   ///< `{ statements }` of a function, accessor, closure or statement
    MemberBlock, ///< `{ members }` of a type, extension or protocol

    // Declarations
    ClassDecl,
    StructDecl,
    EnumDecl,
    ActorDecl,
    ProtocolDecl,
    ExtensionDecl,
    TypealiasDecl,
    AssociatedtypeDecl,
    InitializerDecl,
    DeinitializerDecl,
    FunctionDecl,
    VariableDecl,
    SubscriptDecl,
    EnumCaseDecl,
    ImportDecl,

    // Parts of declarations
    AttributeList,
    Attribute,
    ModifierList,
    DeclModifier,
    InheritanceClause,
    InheritedTypeList,
    InheritedType,
    GenericParameterClause,
    GenericParameterList,
    GenericParameter,
    GenericWhereClause,
    GenericRequirementList,
    GenericRequirement,
    ConformanceRequirement,
    SameTypeRequirement,
    GenericArgumentClause,
    GenericArgumentList,
    GenericArgument,
    FunctionSignature,
    ParameterClause,
    FunctionParameterList,
    FunctionParameter,
    ReturnClause,
    PatternBindingList,
    PatternBinding,
    IdentifierPattern,
    TuplePattern,
    WildcardPattern,
    TypeAnnotation,
    InitializerClause,
    TypeInitializerClause,
    AccessorBlock,
    EnumCaseElementList,
    EnumCaseElement,
    EnumCaseParameterClause,
    EnumCaseParameterList,
    EnumCaseParameter,

    // Types
    IdentifierType, ///< simple type identifier `N` or `N<...>`
    MemberType,     ///< member type identifier `A.B` or `A.B<...>`
    ArrayType,
    DictionaryType,
    OptionalType,
    ImplicitlyUnwrappedOptionalType,
    TupleType,
    TupleTypeElementList,
    TupleTypeElement,
    AttributedType, ///< `inout T`, `@escaping (A) -> B`
    FunctionType,
    CompositionType,
    CompositionTypeElementList,
    CompositionTypeElement,
    MetatypeType,  ///< `T.Type`, `T.Protocol`
    SomeOrAnyType, ///< `some P`, `any P`
    ClassRestrictionType,
    SuppressedType, ///< `~Copyable`

    // Expressions
    IdentifierExpr,
    FunctionCallExpr,
    LabeledExprList,
    LabeledExpr,
    SpecializeExpr, ///< `Foo<Bar>` in expression position
    MemberAccessExpr,
    AsExpr,
    InOutExpr,
    ClosureExpr,
    ClosureSignature,
    ClosureShorthandParameterList,
    ClosureShorthandParameter,
    SuperExpr,
    TypeExpr,
    ArrayExpr,
    OptionalChainingExpr, ///< `base?` of `base?.member`
    DictionaryExpr,
};

/// Number of kinds; `SyntaxKind` values are 0 to `syntaxKindCount - 1`.
inline constexpr std::size_t syntaxKindCount = std::size_t(SyntaxKind::DictionaryExpr) + 1;

/// The kind's name as written in this enumeration (`"ClassDecl"`), used by the text dump.
std::string_view syntaxKindName(SyntaxKind kind);

/// Whether nodes of this kind are types (the kinds from `IdentifierType` to `SuppressedType`,
/// without the list and element kinds).
bool isTypeKind(SyntaxKind kind);

/// Whether nodes of this kind are declarations (`ClassDecl` to `ImportDecl`).
bool isDeclKind(SyntaxKind kind);

/// Whether nodes of this kind are expressions with a shape of their own (`IdentifierExpr` to
/// `DictionaryExpr`, without `LabeledExprList`, `LabeledExpr`, `ClosureSignature` and the
/// shorthand parameter kinds). Other expressions arrive as `Unknown` nodes.
bool isExprKind(SyntaxKind kind);

} // namespace ordalis::syntax
