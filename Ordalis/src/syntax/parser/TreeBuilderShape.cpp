// Dispatch of shaping by context and grammar, and the parts that declarations share:
// attributes, modifiers, inheritance clauses, parameter and return clauses.
#include "syntax/parser/TreeBuilder.h"

#include "syntax/parser/TreeBuilderKids.h"

#include <algorithm>
#include <string_view>

namespace ordalis::syntax {

namespace {

bool isTypeGrammar(Grammar grammar) {
    switch (grammar) {
    case Grammar::UserType:
    case Grammar::TypeIdentifier:
    case Grammar::ArrayType:
    case Grammar::DictionaryType:
    case Grammar::OptionalType:
    case Grammar::TupleType:
    case Grammar::FunctionType:
    case Grammar::OpaqueType:
    case Grammar::ExistentialType:
    case Grammar::ProtocolCompositionType:
    case Grammar::Metatype:
    case Grammar::SuppressedConstraint:
        return true;
    default:
        return false;
    }
}

// Attributes the compiler itself defines; any other attribute names a type (a property
// wrapper, result builder, global actor or macro).
constexpr std::string_view builtinAttributes[] = {
    "available",
    "objc",
    "nonobjc",
    "objcMembers",
    "escaping",
    "autoclosure",
    "discardableResult",
    "inlinable",
    "inline",
    "usableFromInline",
    "frozen",
    "main",
    "testable",
    "IBAction",
    "IBOutlet",
    "IBDesignable",
    "IBInspectable",
    "IBSegueAction",
    "GKInspectable",
    "NSManaged",
    "NSCopying",
    "UIApplicationMain",
    "NSApplicationMain",
    "dynamicMemberLookup",
    "dynamicCallable",
    "propertyWrapper",
    "resultBuilder",
    "requires_stored_property_inits",
    "warn_unqualified_access",
    "convention",
    "noescape",
    "unknown",
    "preconcurrency",
    "Sendable",
    "unchecked",
    "retroactive",
    "backDeployed",
    "attached",
    "freestanding",
    "differentiable",
    "derivative",
    "transpose",
    "noDerivative",
    "exclusivity",
    "storageRestrictions",
    "globalActor",
    "unsafe",
    "safe",
    "isolated",
    "nonexhaustive",
    "specialize",
    "implementation",
    "objcImplementation",
    "lifetime",
};

bool isBuiltinAttribute(std::string_view name) {
    if (!name.empty() && name.front() == '_')
        return true;
    return std::find(std::begin(builtinAttributes), std::end(builtinAttributes), name) !=
           std::end(builtinAttributes);
}

} // namespace

void TreeBuilder::shape(TSNode ts, Context context) {
    bool error = ts_node_symbol(ts) == TSSymbol(-1); // the parser's recovery, ERROR
    if (context == Context::Token) {
        while (ts_node_child_count(ts) == 1)
            ts = ts_node_child(ts, 0);
        if (isLeaf(ts))
            makeToken(ts);
        else
            shapeDefault(ts, error ? SyntaxKind::Error : SyntaxKind::Unknown);
        return;
    }
    if (error && m_current != 0) {
        setKind(SyntaxKind::Error);
        m_storage.nodes[m_current].grammarType = "ERROR";
        if (isLeaf(ts))
            add(ts, ChildRole::None, Context::Token);
        else
            shapeDefault(ts, SyntaxKind::Error);
        return;
    }
    Grammar grammar = grammarOf(ts);
    if (m_current == 0 && grammar != Grammar::SourceFile) {
        // The root is always the source file, also when the parser gave up on all of it.
        setKind(SyntaxKind::SourceFile);
        add(ts);
        return;
    }
    if (context == Context::Expr && isTypeGrammar(grammar)) {
        shapeTypeAsExpression(ts, grammar);
        return;
    }
    if (context == Context::Pattern &&
        (grammar == Grammar::Pattern || grammar == Grammar::SimpleIdentifier ||
         grammar == Grammar::WildcardPattern)) {
        shapePattern(ts);
        return;
    }
    if (context == Context::Type &&
        (grammar == Grammar::SimpleIdentifier || grammar == Grammar::Identifier)) {
        shapeUserType(ts, false);
        return;
    }
    if (shapeDeclaration(ts, grammar) || shapeDeclarationPart(ts, grammar) ||
        shapeType(ts, grammar) || shapeExpression(ts, grammar))
        return;
    if (isLeaf(ts))
        makeToken(ts);
    else
        shapeDefault(ts, SyntaxKind::Unknown);
}

bool TreeBuilder::shapeDeclarationPart(TSNode ts, Grammar grammar) {
    switch (grammar) {
    case Grammar::Attribute:
        shapeAttribute(ts);
        return true;
    case Grammar::TypeAnnotation:
        shapeTypeAnnotation(ts);
        return true;
    case Grammar::Pattern:
        shapePattern(ts);
        return true;
    case Grammar::FunctionBody:
        shapeCodeBlock(ts);
        return true;
    case Grammar::ComputedProperty:
    case Grammar::ProtocolPropertyRequirements:
    case Grammar::WillsetDidsetBlock:
        shapeAccessorBlock(ts);
        return true;
    case Grammar::TypeParameters:
        shapeTypeParameters(ts);
        return true;
    case Grammar::TypeConstraints:
        shapeTypeConstraints(ts);
        return true;
    case Grammar::InheritanceConstraint:
    case Grammar::EqualityConstraint: {
        setKind(grammar == Grammar::InheritanceConstraint ? SyntaxKind::ConformanceRequirement
                                                          : SyntaxKind::SameTypeRequirement);
        Kids kids(*this, ts);
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (kids[i].field == Field::ConstrainedType)
                add(kids[i], ChildRole::LeftType, Context::Type);
            else if (kids[i].field == Field::Name)
                add(kids[i], ChildRole::RightType, Context::Type);
            else
                add(kids[i]);
        }
        return true;
    }
    case Grammar::TypeArguments:
        shapeTypeArguments(ts);
        return true;
    case Grammar::EnumTypeParameters:
        shapeEnumCaseParameters(ts);
        return true;
    default:
        return false;
    }
}

// `Attribute`: `@`, the name (a type for custom attributes, a token for built-in ones), then
// the arguments as they come.
void TreeBuilder::shapeAttribute(TSNode ts) {
    setKind(SyntaxKind::Attribute);
    Kids kids(*this, ts);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Kid& kid = kids[i];
        if (kid.grammar == Grammar::UserType && i <= 1) {
            bool builtin =
                ts_node_named_child_count(kid.node) == 1 && isBuiltinAttribute(textOf(kid.node));
            add(kid, ChildRole::Name, builtin ? Context::Token : Context::Type);
        } else {
            add(kid);
        }
    }
}

// Attributes before the first modifier form the `AttributeList`; modifiers (and any attribute
// after them) the `ModifierList`. The grammar keeps most of them in a `modifiers` node, some
// (`indirect`, attributes of some declarations) beside it.
void TreeBuilder::addAttributesAndModifiers(const Kids& kids, std::size_t from, std::size_t to) {
    ModifierState state = ModifierState::None;
    for (std::size_t i = from; i < to && i < kids.size(); ++i) {
        if (kids[i].grammar != Grammar::Modifiers) {
            addModifierElement(kids[i].node, kids[i].grammar == Grammar::Attribute, state);
            continue;
        }
        Kids elements(*this, kids[i].node);
        for (std::size_t e = 0; e < elements.size(); ++e)
            addModifierElement(elements[e].node, elements[e].grammar == Grammar::Attribute, state);
    }
    if (state != ModifierState::None)
        close();
}

void TreeBuilder::addModifierElement(TSNode element, bool attribute, ModifierState& state) {
    if (state == ModifierState::None || (!attribute && state == ModifierState::Attributes)) {
        if (state != ModifierState::None)
            close();
        open(attribute ? SyntaxKind::AttributeList : SyntaxKind::ModifierList,
             attribute ? ChildRole::Attributes : ChildRole::Modifiers);
        state = attribute ? ModifierState::Attributes : ModifierState::Modifiers;
    }
    if (attribute) {
        add(element);
        return;
    }
    open(SyntaxKind::DeclModifier);
    if (isLeaf(element)) {
        add(element, ChildRole::Name, Context::Token);
    } else {
        Kids parts(*this, element);
        for (std::size_t p = 0; p < parts.size(); ++p)
            add(parts[p], p == 0 ? ChildRole::Name : ChildRole::None, Context::Token);
    }
    close();
}

// `: A, B & C` where `kids[index]` is the colon; leaves `index` on the last kid taken.
void TreeBuilder::addInheritanceClause(const Kids& kids, std::size_t& index) {
    open(SyntaxKind::InheritanceClause, ChildRole::InheritanceClause);
    add(kids[index]);
    open(SyntaxKind::InheritedTypeList, ChildRole::Elements);
    std::size_t i = index + 1;
    while (i < kids.size() && (kids[i].grammar == Grammar::InheritanceSpecifier ||
                               kids[i].grammar == Grammar::Attribute)) {
        open(SyntaxKind::InheritedType);
        addInheritedType(kids, i);
        if (!closeListElement(kids, i))
            break;
    }
    close();
    close();
    index = i - 1;
}

// One inherited type from `kids[index]` on: `P`, `@unchecked Sendable`, or `A & B`, which the
// grammar writes as specifiers joined by `&`. Leaves `index` after it.
void TreeBuilder::addInheritedType(const Kids& kids, std::size_t& index) {
    auto isSpecifier = [&](std::size_t k) {
        return k < kids.size() && kids[k].grammar == Grammar::InheritanceSpecifier;
    };
    auto isAmpersand = [&](std::size_t k) {
        return k < kids.size() && kids[k].grammar == Grammar::Ampersand;
    };
    if (kids[index].grammar == Grammar::Attribute) {
        open(SyntaxKind::AttributedType, ChildRole::Type);
        open(SyntaxKind::AttributeList, ChildRole::Attributes);
        while (index < kids.size() && kids[index].grammar == Grammar::Attribute)
            add(kids[index++]);
        close();
        if (isSpecifier(index))
            addSpecifiedType(kids[index++].node, ChildRole::BaseType);
        close();
        return;
    }
    if (!isAmpersand(index + 1)) {
        addSpecifiedType(kids[index++].node, ChildRole::Type);
        return;
    }
    open(SyntaxKind::CompositionType, ChildRole::Type);
    open(SyntaxKind::CompositionTypeElementList, ChildRole::Elements);
    bool more = true;
    while (more && isSpecifier(index)) {
        open(SyntaxKind::CompositionTypeElement);
        addSpecifiedType(kids[index++].node, ChildRole::Type);
        more = isAmpersand(index);
        if (more)
            add(kids[index++]);
        close();
    }
    close();
    close();
}

// The type an `inheritance_specifier` holds.
void TreeBuilder::addSpecifiedType(TSNode specifier, ChildRole role) {
    Kids parts(*this, specifier);
    std::size_t found = parts.findField(Field::InheritsFrom);
    add(found < parts.size() ? parts[found].node : specifier, role, Context::Type);
}

// `(a: A, b: B = x)` where `kids[index]` is `(`; leaves `index` after the `)`.
void TreeBuilder::addParameterClause(const Kids& kids, std::size_t& index, ChildRole role) {
    open(SyntaxKind::ParameterClause, role);
    add(kids[index++]);
    open(SyntaxKind::FunctionParameterList, ChildRole::Parameters);
    while (index < kids.size() && kids[index].grammar != Grammar::RightParen) {
        if (kids[index].grammar == Grammar::Parameter)
            addFunctionParameter(kids, index);
        else
            add(kids[index++]);
    }
    close();
    if (index < kids.size())
        add(kids[index++]);
    close();
}

// One parameter, then its default value and comma, which the grammar puts beside it.
void TreeBuilder::addFunctionParameter(const Kids& kids, std::size_t& index) {
    open(SyntaxKind::FunctionParameter);
    {
        Kids parts(*this, kids[index].node);
        std::size_t colon = parts.find(Grammar::Colon);
        bool first = true;
        for (std::size_t p = 0; p < colon && p < parts.size(); ++p) {
            const Kid& part = parts[p];
            if (part.grammar == Grammar::Attribute || part.grammar == Grammar::Modifiers) {
                open(SyntaxKind::AttributeList, ChildRole::Attributes);
                add(part);
                close();
            } else if (part.field == Field::ExternalName || part.field == Field::Name) {
                add(part, first ? ChildRole::FirstName : ChildRole::SecondName, Context::Token);
                first = false;
            } else {
                add(part);
            }
        }
        if (colon < parts.size()) {
            add(parts[colon]);
            std::size_t end = parts.size();
            if (end > colon + 1 && parts[end - 1].grammar == Grammar::Ellipsis)
                --end;
            addDecoratedType(parts, colon + 1, end, ChildRole::Type);
            addAll(parts, end, parts.size());
        }
    }
    ++index;
    if (index + 1 < kids.size() && kids[index].grammar == Grammar::Equal) {
        open(SyntaxKind::InitializerClause, ChildRole::DefaultValue);
        add(kids[index]);
        add(kids[index + 1], ChildRole::Expression, Context::Expr);
        close();
        index += 2;
    }
    if (index < kids.size() && kids[index].grammar == Grammar::Comma)
        add(kids[index++]);
    close();
}

// `-> T` where `kids[index]` is the arrow; leaves `index` after the type.
void TreeBuilder::addReturnClause(const Kids& kids, std::size_t& index) {
    open(SyntaxKind::ReturnClause, ChildRole::ReturnClause);
    add(kids[index++]);
    std::size_t from = index;
    index = decoratedTypeEnd(kids, index);
    addDecoratedType(kids, from, index, ChildRole::Type);
    close();
}

// Ends an element of a comma-separated list: adds the comma at `kids[index]` if there is one
// and closes the element's group. Returns whether a comma followed, so the list goes on.
bool TreeBuilder::closeListElement(const Kids& kids, std::size_t& index) {
    bool comma = index < kids.size() && kids[index].grammar == Grammar::Comma;
    if (comma)
        add(kids[index++]);
    close();
    return comma;
}

// The end of the type written from `kids[from]`: its attributes, the type, a `!` after it.
std::size_t TreeBuilder::decoratedTypeEnd(const Kids& kids, std::size_t from) const {
    while (from < kids.size() && kids[from].grammar == Grammar::TypeModifiers)
        ++from;
    if (from < kids.size())
        ++from;
    if (from < kids.size() && kids[from].grammar == Grammar::Bang)
        ++from;
    return from;
}

// Adds the opening delimiter when `kids` start with it; returns where the contents begin and
// end (before a final closing delimiter, which the caller adds).
std::pair<std::size_t, std::size_t> TreeBuilder::addOpening(const Kids& kids, Grammar opening,
                                                            Grammar closing) {
    std::size_t begin = 0;
    if (begin < kids.size() && kids[begin].grammar == opening)
        add(kids[begin++]);
    std::size_t end = kids.size();
    if (end > begin && kids[end - 1].grammar == closing)
        --end;
    return {begin, end};
}

// A type with what the grammar writes beside it: attributes and specifiers before it
// (`@escaping`, `inout`) make an `AttributedType`, a `!` after it an implicitly unwrapped
// optional.
void TreeBuilder::addDecoratedType(const Kids& kids, std::size_t from, std::size_t to,
                                   ChildRole role) {
    std::size_t type = to;
    for (std::size_t i = from; i < to; ++i) {
        Grammar grammar = kids[i].grammar;
        if (grammar != Grammar::TypeModifiers && grammar != Grammar::ParameterModifiers &&
            grammar != Grammar::Bang)
            type = i;
    }
    if (type == to) {
        addAll(kids, from, to);
        return;
    }
    bool bang = type + 1 < to && kids[type + 1].grammar == Grammar::Bang;
    if (bang) {
        open(SyntaxKind::ImplicitlyUnwrappedOptionalType, role);
        role = ChildRole::WrappedType;
    }
    if (type > from) {
        open(SyntaxKind::AttributedType, role);
        addTypeDecorations(kids, from, type);
        add(kids[type], ChildRole::BaseType, Context::Type);
        close();
    } else {
        add(kids[type], role, Context::Type);
    }
    if (bang) {
        add(kids[type + 1]);
        close();
    }
}

// The specifiers (`inout`) and attributes (`@escaping`, `@Sendable`) of an attributed type,
// from the grammar's modifier nodes `kids[from, to)`.
void TreeBuilder::addTypeDecorations(const Kids& kids, std::size_t from, std::size_t to) {
    bool inAttributes = false;
    for (std::size_t i = from; i < to; ++i) {
        Kids modifiers(*this, kids[i].node);
        for (std::size_t m = 0; m < modifiers.size(); ++m) {
            TSNode node = modifiers[m].node;
            while (ts_node_child_count(node) == 1)
                node = ts_node_child(node, 0);
            std::string_view text = textOf(node);
            bool attribute = !text.empty() && text.front() == '@';
            if (attribute != inAttributes) {
                if (inAttributes)
                    close();
                else
                    open(SyntaxKind::AttributeList, ChildRole::Attributes);
                inAttributes = attribute;
            }
            if (attribute && isLeaf(node)) {
                open(SyntaxKind::Attribute);
                add(node, ChildRole::Name, Context::Token);
                close();
            } else {
                add(node, attribute ? ChildRole::None : ChildRole::Specifier,
                    attribute ? Context::Default : Context::Token);
            }
        }
    }
    if (inAttributes)
        close();
}

} // namespace ordalis::syntax
