/*
 * Translates the numeric node and field ids of a tree-sitter language into two small enums, so
 * that code walking a tree can switch on constants instead of comparing names. The constructor
 * takes the language, and the two lookups then index a table by id, in constant time. Both are
 * const and answer every id, with a neutral value for those outside the table.
 */
#pragma once

#include <tree_sitter/api.h>

#include <cstdint>
#include <vector>

namespace ordalis::syntax {

/// The tree-sitter-swift node types and fields that shaping the tree looks at.
enum class Grammar : std::uint8_t {
    // Comes first and so has value 0, which is what a value-initialised `Grammar` holds.
    Other,
    SourceFile,
    ClassDeclaration,
    ProtocolDeclaration,
    ClassBody,
    EnumClassBody,
    ProtocolBody,
    EnumEntry,
    EnumTypeParameters,
    PropertyDeclaration,
    ProtocolPropertyDeclaration,
    ValueBindingPattern,
    Pattern,
    TypeAnnotation,
    ComputedProperty,
    ProtocolPropertyRequirements,
    WillsetDidsetBlock,
    FunctionDeclaration,
    ProtocolFunctionDeclaration,
    InitDeclaration,
    DeinitDeclaration,
    SubscriptDeclaration,
    TypealiasDeclaration,
    AssociatedtypeDeclaration,
    ImportDeclaration,
    FunctionBody,
    Statements,
    Modifiers,
    Attribute,
    Parameter,
    ParameterModifiers,
    TypeModifiers,
    InheritanceSpecifier,
    TypeParameters,
    TypeParameter,
    TypeConstraints,
    TypeConstraint,
    InheritanceConstraint,
    EqualityConstraint,
    TypeArguments,
    UserType,
    TypeIdentifier,
    SimpleIdentifier,
    Identifier,
    ArrayType,
    DictionaryType,
    OptionalType,
    TupleType,
    TupleTypeItem,
    FunctionType,
    OpaqueType,
    ExistentialType,
    ProtocolCompositionType,
    Metatype,
    SuppressedConstraint,
    CallExpression,
    CallSuffix,
    ValueArguments,
    ValueArgument,
    ValueArgumentLabel,
    ConstructorExpression,
    ConstructorSuffix,
    NavigationExpression,
    NavigationSuffix,
    PrefixExpression,
    AsExpression,
    LambdaLiteral,
    LambdaFunctionType,
    LambdaFunctionTypeParameters,
    LambdaParameter,
    CaptureList,
    SelfExpression,
    SuperExpression,
    ComparisonExpression,
    Throws,
    WildcardPattern,
    Error,
    Comment, ///< `comment` and `multiline_comment`: trivia, not tokens
    // Anonymous tokens
    LeftParen,
    RightParen,
    LeftBracket,
    RightBracket,
    LeftBrace,
    RightBrace,
    Less,
    Greater,
    Comma,
    Colon,
    Dot,
    Equal,
    Question,
    Bang,
    Ampersand,
    Arrow,
    Ellipsis,
    Semicolon,
    Async,
    In,
};

/// Fields of the grammar that shaping looks at.
enum class Field : std::uint8_t {
    // Value 0 as well, matching tree-sitter, where field id 0 means that a child has no field.
    None,
    Name,
    DeclarationKind,
    Body,
    InheritsFrom,
    Type,
    Params,
    Element,
    ConstrainedType,
    Mutability,
    BoundIdentifier,
    Value,
    ComputedValue,
    ExternalName,
    DefaultValue,
    DataContents,
    RawValue,
    Target,
    Suffix,
    Expr,
    ConstructedType,
    Wrapped,
    Captures,
    Lhs,
    Rhs,
    Op,
    Operation,
};

/// Maps the language's symbol and field ids to `Grammar` and `Field`; built once per parser.
class GrammarSymbols {
public:
    explicit GrammarSymbols(const TSLanguage* language);

    Grammar grammar(TSSymbol symbol) const {
        // The bound check comes before the index: with a table of 300 entries, id 299 is read from
        // it and id 300 gives `Other`.
        return symbol < m_symbols.size() ? m_symbols[symbol] : Grammar::Other;
    }
    Field field(TSFieldId field) const {
        return field < m_fields.size() ? m_fields[field] : Field::None;
    }
    const TSLanguage* language() const { return m_language; }

private:
    // Borrowed: the class has no destructor that releases it, and copies share the same pointer.
    const TSLanguage* m_language;
    // Indexed by `TSSymbol`, one byte per entry. Ids are particular to a language, so look up only
    // symbols of nodes parsed with `m_language`.
    std::vector<Grammar> m_symbols;
    // Indexed by `TSFieldId`, under the same rule.
    std::vector<Field> m_fields;
};

} // namespace ordalis::syntax
