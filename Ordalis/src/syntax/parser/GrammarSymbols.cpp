/*
 * Translates the numeric symbol and field ids of a tree-sitter language into `Grammar` and `Field`
 * enumerators. Two constant tables pair the grammar's spelling with an enumerator. The constructor
 * asks the language for the name of each id, looks it up by text in these tables and stores the
 * result in `m_symbols` or `m_fields`, indexed by id. From then on an id leads straight to its
 * enumerator without comparing names. Ids without a row keep `Grammar::Other` or `Field::None`.
 */
#include "syntax/parser/GrammarSymbols.h"

#include <string_view>

namespace ordalis::syntax {

namespace {

// One row of the symbol table. The name alone is not enough as a key, since a grammar may use the
// same text for a rule and for a literal token; `named` tells the two apart.
struct NamedGrammar {
    std::string_view name;
    bool named;
    Grammar grammar;
};

// Rows match by exact text, so `<` does not cover an operator such as `<=`. A row whose name the
// language lacks has no effect and raises no error, so a misspelt name shows only as symbols that
// stay `Grammar::Other`. Two names may share an enumerator, as `comment` and `multiline_comment`
// do, but the pair of name and `named` must stay unique, since the last matching row wins.
constexpr NamedGrammar grammarNames[] = {
    {"source_file", true, Grammar::SourceFile},
    {"class_declaration", true, Grammar::ClassDeclaration},
    {"protocol_declaration", true, Grammar::ProtocolDeclaration},
    {"class_body", true, Grammar::ClassBody},
    {"enum_class_body", true, Grammar::EnumClassBody},
    {"protocol_body", true, Grammar::ProtocolBody},
    {"enum_entry", true, Grammar::EnumEntry},
    {"enum_type_parameters", true, Grammar::EnumTypeParameters},
    {"property_declaration", true, Grammar::PropertyDeclaration},
    {"protocol_property_declaration", true, Grammar::ProtocolPropertyDeclaration},
    {"value_binding_pattern", true, Grammar::ValueBindingPattern},
    {"pattern", true, Grammar::Pattern},
    {"type_annotation", true, Grammar::TypeAnnotation},
    {"computed_property", true, Grammar::ComputedProperty},
    {"protocol_property_requirements", true, Grammar::ProtocolPropertyRequirements},
    {"willset_didset_block", true, Grammar::WillsetDidsetBlock},
    {"function_declaration", true, Grammar::FunctionDeclaration},
    {"protocol_function_declaration", true, Grammar::ProtocolFunctionDeclaration},
    {"init_declaration", true, Grammar::InitDeclaration},
    {"deinit_declaration", true, Grammar::DeinitDeclaration},
    {"subscript_declaration", true, Grammar::SubscriptDeclaration},
    {"typealias_declaration", true, Grammar::TypealiasDeclaration},
    {"associatedtype_declaration", true, Grammar::AssociatedtypeDeclaration},
    {"import_declaration", true, Grammar::ImportDeclaration},
    {"function_body", true, Grammar::FunctionBody},
    {"statements", true, Grammar::Statements},
    {"modifiers", true, Grammar::Modifiers},
    {"attribute", true, Grammar::Attribute},
    {"parameter", true, Grammar::Parameter},
    {"parameter_modifiers", true, Grammar::ParameterModifiers},
    {"type_modifiers", true, Grammar::TypeModifiers},
    {"inheritance_specifier", true, Grammar::InheritanceSpecifier},
    {"type_parameters", true, Grammar::TypeParameters},
    {"type_parameter", true, Grammar::TypeParameter},
    {"type_constraints", true, Grammar::TypeConstraints},
    {"type_constraint", true, Grammar::TypeConstraint},
    {"inheritance_constraint", true, Grammar::InheritanceConstraint},
    {"equality_constraint", true, Grammar::EqualityConstraint},
    {"type_arguments", true, Grammar::TypeArguments},
    {"user_type", true, Grammar::UserType},
    {"type_identifier", true, Grammar::TypeIdentifier},
    {"simple_identifier", true, Grammar::SimpleIdentifier},
    {"identifier", true, Grammar::Identifier},
    {"array_type", true, Grammar::ArrayType},
    {"dictionary_type", true, Grammar::DictionaryType},
    {"optional_type", true, Grammar::OptionalType},
    {"tuple_type", true, Grammar::TupleType},
    {"tuple_type_item", true, Grammar::TupleTypeItem},
    {"function_type", true, Grammar::FunctionType},
    {"opaque_type", true, Grammar::OpaqueType},
    {"existential_type", true, Grammar::ExistentialType},
    {"protocol_composition_type", true, Grammar::ProtocolCompositionType},
    {"metatype", true, Grammar::Metatype},
    {"suppressed_constraint", true, Grammar::SuppressedConstraint},
    {"call_expression", true, Grammar::CallExpression},
    {"call_suffix", true, Grammar::CallSuffix},
    {"value_arguments", true, Grammar::ValueArguments},
    {"value_argument", true, Grammar::ValueArgument},
    {"value_argument_label", true, Grammar::ValueArgumentLabel},
    {"constructor_expression", true, Grammar::ConstructorExpression},
    {"constructor_suffix", true, Grammar::ConstructorSuffix},
    {"navigation_expression", true, Grammar::NavigationExpression},
    {"navigation_suffix", true, Grammar::NavigationSuffix},
    {"prefix_expression", true, Grammar::PrefixExpression},
    {"as_expression", true, Grammar::AsExpression},
    {"lambda_literal", true, Grammar::LambdaLiteral},
    {"lambda_function_type", true, Grammar::LambdaFunctionType},
    {"lambda_function_type_parameters", true, Grammar::LambdaFunctionTypeParameters},
    {"lambda_parameter", true, Grammar::LambdaParameter},
    {"capture_list", true, Grammar::CaptureList},
    {"self_expression", true, Grammar::SelfExpression},
    {"super_expression", true, Grammar::SuperExpression},
    {"comparison_expression", true, Grammar::ComparisonExpression},
    {"throws", true, Grammar::Throws},
    {"wildcard_pattern", true, Grammar::WildcardPattern},
    {"ERROR", true, Grammar::Error},
    {"comment", true, Grammar::Comment},
    {"multiline_comment", true, Grammar::Comment},
    {"(", false, Grammar::LeftParen},
    {")", false, Grammar::RightParen},
    {"[", false, Grammar::LeftBracket},
    {"]", false, Grammar::RightBracket},
    {"{", false, Grammar::LeftBrace},
    {"}", false, Grammar::RightBrace},
    {"<", false, Grammar::Less},
    {">", false, Grammar::Greater},
    {",", false, Grammar::Comma},
    {":", false, Grammar::Colon},
    {".", false, Grammar::Dot},
    {"=", false, Grammar::Equal},
    {"?", false, Grammar::Question},
    {"!", false, Grammar::Bang},
    {"&", false, Grammar::Ampersand},
    {"->", false, Grammar::Arrow},
    {"...", false, Grammar::Ellipsis},
    {";", false, Grammar::Semicolon},
    {"async", false, Grammar::Async},
    {"in", false, Grammar::In},
};

// Fields have no split into named and anonymous ones, so here the name is the whole key.
struct NamedField {
    std::string_view name;
    Field field;
};

// These are names of a node's parts, looked up apart from the symbol names above. A field of the
// language without a row reads as `Field::None`, just like the id that means no field.
constexpr NamedField fieldNames[] = {
    {"name", Field::Name},
    {"declaration_kind", Field::DeclarationKind},
    {"body", Field::Body},
    {"inherits_from", Field::InheritsFrom},
    {"type", Field::Type},
    {"params", Field::Params},
    {"element", Field::Element},
    {"constrained_type", Field::ConstrainedType},
    {"mutability", Field::Mutability},
    {"bound_identifier", Field::BoundIdentifier},
    {"value", Field::Value},
    {"computed_value", Field::ComputedValue},
    {"external_name", Field::ExternalName},
    {"default_value", Field::DefaultValue},
    {"data_contents", Field::DataContents},
    {"raw_value", Field::RawValue},
    {"target", Field::Target},
    {"suffix", Field::Suffix},
    {"expr", Field::Expr},
    {"constructed_type", Field::ConstructedType},
    {"wrapped", Field::Wrapped},
    {"captures", Field::Captures},
    {"lhs", Field::Lhs},
    {"rhs", Field::Rhs},
    {"op", Field::Op},
    {"operation", Field::Operation},
};

} // namespace

// Compares each id with each row, so the work is ids times rows; it is done once per object, not
// per parsed node.
GrammarSymbols::GrammarSymbols(const TSLanguage* language)
    : m_language(language) {
    std::uint32_t symbolCount = ts_language_symbol_count(language);
    // Filled beforehand so that the loop writes only matches; symbols without a name or a row keep
    // this value.
    m_symbols.assign(symbolCount, Grammar::Other);
    for (TSSymbol symbol = 0; symbol < symbolCount; ++symbol) {
        const char* name = ts_language_symbol_name(language, symbol);
        // True for named rules, false for literal tokens such as `(`. A literal token spelled
        // `throws` would thus not match the `throws` row, which asks for a named symbol.
        bool named = ts_language_symbol_type(language, symbol) == TSSymbolTypeRegular;
        // A null name must not reach the comparison below, which would build a `string_view` from
        // it.
        if (!name)
            continue;
        // The search runs from the symbol to the rows, not the other way round, because a grammar
        // can give several symbol ids the same name; each of them gets the enumerator.
        for (const NamedGrammar& entry : grammarNames) {
            if (entry.named == named && entry.name == name)
                m_symbols[symbol] = entry.grammar;
        }
    }
    std::uint32_t fieldCount = ts_language_field_count(language);
    // Field ids start at 1, and 0 stands for no field, hence the extra slot: with 3 fields the
    // slots are 0 to 3, and slot 0 stays `Field::None`.
    m_fields.assign(fieldCount + 1, Field::None);
    // The upper bound is inclusive because the last valid id equals the count.
    for (TSFieldId field = 1; field <= fieldCount; ++field) {
        const char* name = ts_language_field_name_for_id(language, field);
        for (const NamedField& entry : fieldNames) {
            // `name` is tested first so that a null one is never compared.
            if (name && entry.name == name)
                m_fields[field] = entry.field;
        }
    }
}

} // namespace ordalis::syntax
