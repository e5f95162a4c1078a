// Shaping of declarations: tree-sitter-swift's `class_declaration` becomes the class, struct,
// enum, actor or extension declaration it stands for; one `enum_entry` becomes an enum case
// declaration with its elements; one `property_declaration` a variable declaration with its
// pattern bindings; parameters gain their clause.
#include "syntax/parser/TreeBuilder.h"

#include "syntax/parser/TreeBuilderKids.h"

#include <algorithm>

namespace ordalis::syntax {

namespace {

// The match is on the exact text. Unknown tells shapeTypeDeclaration to fall back to the default
// shape, so a new keyword needs its entry here before its declarations get a kind of their own.
SyntaxKind typeDeclarationKind(std::string_view keyword) {
    if (keyword == "class")
        return SyntaxKind::ClassDecl;
    if (keyword == "struct")
        return SyntaxKind::StructDecl;
    if (keyword == "enum")
        return SyntaxKind::EnumDecl;
    if (keyword == "actor")
        return SyntaxKind::ActorDecl;
    if (keyword == "extension")
        return SyntaxKind::ExtensionDecl;
    if (keyword == "protocol")
        return SyntaxKind::ProtocolDecl;
    return SyntaxKind::Unknown;
}

} // namespace

// True means the current node has been shaped; false means the grammar is no declaration and
// nothing was changed, so the caller can still shape the node in another way.
bool TreeBuilder::shapeDeclaration(TSNode ts, Grammar grammar) {
    switch (grammar) {
    case Grammar::ClassDeclaration:
    case Grammar::ProtocolDeclaration:
        shapeTypeDeclaration(ts);
        return true;
    case Grammar::ClassBody:
    case Grammar::EnumClassBody:
    case Grammar::ProtocolBody:
        shapeMemberBlock(ts);
        return true;
    case Grammar::EnumEntry:
        shapeEnumEntry(ts);
        return true;
    case Grammar::PropertyDeclaration:
        shapeVariable(ts);
        return true;
    case Grammar::ProtocolPropertyDeclaration:
        shapeProtocolProperty(ts);
        return true;
    case Grammar::FunctionDeclaration:
    case Grammar::ProtocolFunctionDeclaration:
        shapeFunction(ts, SyntaxKind::FunctionDecl);
        return true;
    case Grammar::InitDeclaration:
        shapeFunction(ts, SyntaxKind::InitializerDecl);
        return true;
    case Grammar::DeinitDeclaration:
        shapeDeinitializer(ts);
        return true;
    case Grammar::SubscriptDeclaration:
        shapeSubscript(ts);
        return true;
    case Grammar::TypealiasDeclaration:
        shapeTypealias(ts);
        return true;
    case Grammar::AssociatedtypeDeclaration:
        shapeAssociatedtype(ts);
        return true;
    case Grammar::ImportDeclaration:
        shapeDefault(ts, SyntaxKind::ImportDecl);
        // The kind alone describes this node, so no grammar name is kept. The reset has to follow
        // shapeDefault, or a name stored there would survive; the source file below does the same.
        m_storage.nodes[m_current].grammarType = nullptr;
        return true;
    case Grammar::SourceFile:
        shapeDefault(ts, SyntaxKind::SourceFile);
        m_storage.nodes[m_current].grammarType = nullptr;
        return true;
    default:
        return false;
    }
}

void TreeBuilder::shapeTypeDeclaration(TSNode ts) {
    Kids kids(*this, ts);
    // findField gives kids.size() when no kid has the field, so the index must be tested before
    // use; a missing keyword ends as Unknown, like an unfamiliar one.
    std::size_t keyword = kids.findField(Field::DeclarationKind);
    SyntaxKind kind = keyword < kids.size() ? typeDeclarationKind(textOf(kids[keyword].node))
                                            : SyntaxKind::Unknown;
    // This fallback comes before any setKind or add, so shapeDefault starts on a node that has no
    // children from here.
    if (kind == SyntaxKind::Unknown) {
        shapeDefault(ts, SyntaxKind::Unknown);
        return;
    }
    setKind(kind);
    // The ranges are half-open: the kids from 0 up to, but not including, the keyword are
    // attributes and modifiers.
    addAttributesAndModifiers(kids, 0, keyword);
    add(kids[keyword], ChildRole::Keyword, Context::Token);
    // Roles depend on field, grammar and sometimes the next kid. A colon starts an inheritance
    // clause only when a specifier or an attribute follows, as in `class A: @unchecked B`;
    // otherwise it is added plain, like every kid that no branch claims.
    for (std::size_t i = keyword + 1; i < kids.size(); ++i) {
        const Kid& kid = kids[i];
        // An extension names a type that exists elsewhere, so its name is read as a type; the
        // other declarations introduce their name, which stays a token.
        if (kid.field == Field::Name && kind == SyntaxKind::ExtensionDecl)
            add(kid, ChildRole::ExtendedType, Context::Type);
        else if (kid.field == Field::Name)
            add(kid, ChildRole::Name, Context::Token);
        else if (kid.grammar == Grammar::TypeParameters)
            add(kid, ChildRole::GenericParameterClause);
        else if (kid.grammar == Grammar::Colon && i + 1 < kids.size() &&
                 (kids[i + 1].grammar == Grammar::InheritanceSpecifier ||
                  kids[i + 1].grammar == Grammar::Attribute))
            addInheritanceClause(kids, i);
        else if (kid.grammar == Grammar::TypeConstraints)
            add(kid, ChildRole::GenericWhereClause);
        else if (kid.field == Field::Body)
            add(kid, ChildRole::MemberBlock);
        else
            add(kid);
    }
}

void TreeBuilder::shapeMemberBlock(TSNode ts) {
    setKind(SyntaxKind::MemberBlock);
    Kids kids(*this, ts);
    // The whole range is added in order, with no list node between the block and its members.
    addAll(kids, 0, kids.size());
}

// `case a(Int), b = 1`: one element per name, each with its associated value, raw value and
// trailing comma.
void TreeBuilder::shapeEnumEntry(TSNode ts) {
    setKind(SyntaxKind::EnumCaseDecl);
    Kids kids(*this, ts);
    std::size_t keyword = 0;
    // The search compares the text of whole kids, so attributes and modifiers in front of `case`
    // are passed over and become the range before the keyword.
    while (keyword < kids.size() && textOf(kids[keyword].node) != "case")
        ++keyword;
    // Without `case` there is nothing to hang elements on; the kids are kept flat and no list is
    // opened.
    if (keyword == kids.size()) {
        addAll(kids, 0, kids.size());
        return;
    }
    addAttributesAndModifiers(kids, 0, keyword);
    add(kids[keyword], ChildRole::Keyword, Context::Token);
    // The list stays open over the whole loop. Each element opened inside is ended by
    // closeListElement, so the single close after the loop ends the list.
    open(SyntaxKind::EnumCaseElementList, ChildRole::Elements);
    std::size_t i = keyword + 1;
    // For `case a(Int), b = 1` the first turn takes `a`, `(Int)` and the comma, the second takes
    // `b`, `=` and `1`.
    while (i < kids.size() && kids[i].field == Field::Name) {
        open(SyntaxKind::EnumCaseElement);
        add(kids[i++], ChildRole::Name, Context::Token);
        if (i < kids.size() && kids[i].field == Field::DataContents)
            add(kids[i++], ChildRole::AssociatedValue);
        // Both `=` and its value must be present, since two kids are read at once and i moves by
        // 2. An `=` at the very end is not wrapped in a clause.
        if (i + 1 < kids.size() && kids[i].grammar == Grammar::Equal) {
            open(SyntaxKind::InitializerClause, ChildRole::RawValue);
            add(kids[i]);
            add(kids[i + 1], ChildRole::Expression, Context::Expr);
            close();
            i += 2;
        }
        if (!closeListElement(kids, i))
            break;
    }
    close();
    // Kids the loop did not take still go in, after the list, so nothing of the source is dropped;
    // usually the range is empty.
    addAll(kids, i, kids.size());
}

// The associated value `(x: Int, Y = 0)`: labels, type, default value and comma per parameter.
void TreeBuilder::shapeEnumCaseParameters(TSNode ts) {
    setKind(SyntaxKind::EnumCaseParameterClause);
    Kids kids(*this, ts);
    std::size_t i = 0;
    if (i < kids.size() && kids[i].grammar == Grammar::LeftParen)
        add(kids[i++]);
    open(SyntaxKind::EnumCaseParameterList, ChildRole::Parameters);
    // Each outer turn builds one parameter; the inner loop eats kids until a comma or the right
    // parenthesis. In `(x: Int, Y = 0)` the first parameter gets `x`, `:`, `Int` and `,`, the
    // second gets `Y`, `=` and `0`.
    while (i < kids.size() && kids[i].grammar != Grammar::RightParen) {
        open(SyntaxKind::EnumCaseParameter);
        // The first identifier or `_` of a parameter is its first name and later ones are second
        // names, so `_ x: Int` gives `_` and then `x`. The flag starts afresh for each parameter.
        bool first = true;
        while (i < kids.size() && kids[i].grammar != Grammar::RightParen) {
            const Kid& kid = kids[i];
            if (kid.grammar == Grammar::Comma) {
                // The comma belongs to the parameter it ends. The break skips the increment at the
                // loop's end, so the index moves here.
                add(kids[i++]);
                break;
            }
            if (kid.field == Field::Name || kid.grammar == Grammar::TypeModifiers ||
                kid.grammar == Grammar::ParameterModifiers) {
                std::size_t type = i;
                // When the type starts with modifiers, the scan runs on to the kid that carries
                // the type's name, so modifiers and type form one range.
                while (type < kids.size() && kids[type].field != Field::Name)
                    ++type;
                // With no named kid left, `type` equals kids.size() and type + 1 would lie past
                // the end; the minimum cuts it back.
                std::size_t end = std::min(type + 1, kids.size());
                // The `!` of `Int!` is a separate kid, but part of the type.
                if (end < kids.size() && kids[end].grammar == Grammar::Bang)
                    ++end;
                addDecoratedType(kids, i, end, ChildRole::Type);
                // The increment below adds one more, so i must stop on the last kid of the type.
                // With `Int` at 3 and `!` at 4, end is 5, i becomes 4 and the next turn starts at
                // 5.
                i = end - 1;
            } else if (kid.grammar == Grammar::SimpleIdentifier ||
                       kid.grammar == Grammar::WildcardPattern) {
                add(kid, first ? ChildRole::FirstName : ChildRole::SecondName, Context::Token);
                first = false;
            } else if (kid.grammar == Grammar::Equal && i + 1 < kids.size()) {
                open(SyntaxKind::InitializerClause, ChildRole::DefaultValue);
                add(kid);
                // The value is consumed here by the pre-increment; the increment at the loop's end
                // then steps past it.
                add(kids[++i], ChildRole::Expression, Context::Expr);
                close();
            } else {
                add(kid);
            }
            ++i;
        }
        close();
    }
    close();
    // The rest starts at the right parenthesis, which thus becomes a child of the clause and not
    // of the list. If it is missing, both loops have stopped at kids.size() and nothing is added.
    addAll(kids, i, kids.size());
}

// `let a: A = x, b: B { ... }`: the binding specifier, then one pattern binding per pattern.
void TreeBuilder::shapeVariable(TSNode ts) {
    setKind(SyntaxKind::VariableDecl);
    Kids kids(*this, ts);
    std::size_t specifier = kids.find(Grammar::ValueBindingPattern);
    // No `let` or `var` was found, so the bindings cannot be told from what precedes them; all
    // kids stay flat.
    if (specifier == kids.size()) {
        addAll(kids, 0, kids.size());
        return;
    }
    addAttributesAndModifiers(kids, 0, specifier);
    addBindingSpecifier(kids[specifier].node);
    open(SyntaxKind::PatternBindingList, ChildRole::Bindings);
    // Tells whether a PatternBinding is open. Every close of a binding depends on it, because one
    // close too many would end the list instead.
    bool inBinding = false;
    for (std::size_t i = specifier + 1; i < kids.size(); ++i) {
        const Kid& kid = kids[i];
        if (kid.field == Field::Name && kid.grammar == Grammar::Pattern) {
            // A pattern that arrives with no comma before it still ends the previous binding, so
            // bindings never nest.
            if (inBinding)
                close();
            open(SyntaxKind::PatternBinding);
            inBinding = true;
            add(kid, ChildRole::Pattern, Context::Pattern);
        } else if (kid.grammar == Grammar::TypeAnnotation) {
            // The annotation lands in whichever node is open, normally the binding of the pattern
            // just read; the initializer and the accessors below rely on the same.
            add(kid, ChildRole::TypeAnnotation);
        } else if (kid.grammar == Grammar::Equal && i + 1 < kids.size()) {
            open(SyntaxKind::InitializerClause, ChildRole::Initializer);
            add(kid);
            add(kids[++i], ChildRole::Expression, Context::Expr);
            close();
        } else if (kid.field == Field::ComputedValue) {
            add(kid, ChildRole::Accessors);
        } else if (kid.grammar == Grammar::Comma && inBinding) {
            // The comma is added before the close and so belongs to the binding it ends. In `let
            // a: A = x, b: B` the first binding holds `a`, `: A`, `= x` and `,`; the second is
            // still open when the loop ends.
            add(kid);
            close();
            // Without this reset, the next pattern would call close again and end the list.
            inBinding = false;
        } else {
            add(kid);
        }
    }
    if (inBinding)
        close();
    close();
}

// A protocol's `var a: A { get set }`: the grammar puts `var` inside the pattern.
void TreeBuilder::shapeProtocolProperty(TSNode ts) {
    setKind(SyntaxKind::VariableDecl);
    Kids kids(*this, ts);
    std::size_t pattern = kids.findField(Field::Name);
    // If the pattern is missing, its index is kids.size(), so this call is handed every kid and
    // the function can return without losing one.
    addAttributesAndModifiers(kids, 0, pattern);
    if (pattern == kids.size())
        return;
    {
        Kids parts(*this, kids[pattern].node);
        std::size_t p = 0;
        // The specifier has to be added before the list opens, or `var` would become a child of
        // the list and not of the declaration, where shapeVariable puts it.
        if (p < parts.size() && parts[p].grammar == Grammar::ValueBindingPattern)
            addBindingSpecifier(parts[p++].node);
        open(SyntaxKind::PatternBindingList, ChildRole::Bindings);
        open(SyntaxKind::PatternBinding);
        for (; p < parts.size(); ++p) {
            if (parts[p].field == Field::BoundIdentifier) {
                // The bound name is wrapped by hand to give the same IdentifierPattern with a Name
                // child that shapePattern builds, so both forms of property look alike to a reader
                // of the tree.
                open(SyntaxKind::IdentifierPattern, ChildRole::Pattern);
                add(parts[p], ChildRole::Name, Context::Token);
                close();
            } else {
                add(parts[p]);
            }
        }
    }
    // Binding and list are still open here, so the type and the `{ get set }` block join the same
    // binding as the name.
    for (std::size_t i = pattern + 1; i < kids.size(); ++i) {
        if (kids[i].grammar == Grammar::TypeAnnotation)
            add(kids[i], ChildRole::TypeAnnotation);
        else if (kids[i].grammar == Grammar::ProtocolPropertyRequirements)
            add(kids[i], ChildRole::Accessors);
        else
            add(kids[i]);
    }
    // The first close ends the binding, the second the list.
    close();
    close();
}

// The `let` or `var` of a `value_binding_pattern`, as tokens of the declaration.
void TreeBuilder::addBindingSpecifier(TSNode specifier) {
    // No node is opened for the specifier: its parts go to whatever node is current, so callers
    // must call this while the declaration itself is the innermost open node.
    Kids parts(*this, specifier);
    for (std::size_t p = 0; p < parts.size(); ++p)
        add(parts[p], parts[p].field == Field::Mutability ? ChildRole::Keyword : ChildRole::None,
            Context::Token);
}

// `func` and `init` (also protocol requirements): the signature gathers the parameter clause,
// the effects and the return clause.
void TreeBuilder::shapeFunction(TSNode ts, SyntaxKind kind) {
    setKind(kind);
    Kids kids(*this, ts);
    std::string_view keywordText = kind == SyntaxKind::FunctionDecl ? "func" : "init";
    std::size_t keyword = 0;
    // The keyword must be an anonymous token as well as match by text, so a named kid that happens
    // to read `func` or `init` is not taken for it.
    while (keyword < kids.size() &&
           (ts_node_is_named(kids[keyword].node) || textOf(kids[keyword].node) != keywordText))
        ++keyword;
    // Without the keyword the signature cannot be located from here; the kids are kept flat under
    // the kind already set.
    if (keyword == kids.size()) {
        addAll(kids, 0, kids.size());
        return;
    }
    addAttributesAndModifiers(kids, 0, keyword);
    add(kids[keyword], ChildRole::Keyword, Context::Token);
    std::size_t i = keyword + 1;
    // Only the kid right after `func` counts as the function's name, so a later kid with the same
    // field is not mistaken for it.
    if (kind == SyntaxKind::FunctionDecl && i < kids.size() && kids[i].field == Field::Name)
        add(kids[i++], ChildRole::Name, Context::Token);
    // In `func f<T>(x: T) async -> R where T: P { }` the loop meets `<T>`, then the signature from
    // `(` to `R`, then the where clause and the body. Each branch moves i forward, which is what
    // ends the loop.
    while (i < kids.size()) {
        const Kid& kid = kids[i];
        if (kid.grammar == Grammar::TypeParameters) {
            add(kids[i++], ChildRole::GenericParameterClause);
        } else if (kid.grammar == Grammar::LeftParen) {
            open(SyntaxKind::FunctionSignature, ChildRole::Signature);
            // The helper advances i past the clause, so the effects are looked for right behind
            // it.
            addParameterClause(kids, i, ChildRole::ParameterClause);
            while (i < kids.size() &&
                   (kids[i].grammar == Grammar::Async || kids[i].grammar == Grammar::Throws))
                add(kids[i++], ChildRole::None, Context::Token);
            // The grammar knows no typed `throws(E)` and makes it an error; the return
            // clause after it stays part of the signature.
            if (i + 1 < kids.size() && ts_node_symbol(kids[i].node) == TSSymbol(-1) &&
                kids[i + 1].grammar == Grammar::Arrow)
                addTokensOfError(kids[i++].node);
            // Tested after the effects and a possible error node, so the arrow is found in either
            // case; a function without one simply gets no return clause.
            if (i < kids.size() && kids[i].grammar == Grammar::Arrow)
                addReturnClause(kids, i);
            close();
        } else if (kid.grammar == Grammar::TypeConstraints) {
            add(kids[i++], ChildRole::GenericWhereClause);
        } else if (kid.field == Field::Body) {
            add(kids[i++], ChildRole::Body);
        } else {
            add(kids[i++]);
        }
    }
}

// An error whose parts are tokens, never names in use.
void TreeBuilder::addTokensOfError(TSNode ts) {
    // The error node is opened by hand, not passed to add as one kid, so that this function
    // decides the context of its parts.
    open(SyntaxKind::Error);
    Kids parts(*this, ts);
    for (std::size_t p = 0; p < parts.size(); ++p)
        add(parts[p], ChildRole::None, Context::Token);
    close();
}

void TreeBuilder::shapeDeinitializer(TSNode ts) {
    setKind(SyntaxKind::DeinitializerDecl);
    Kids kids(*this, ts);
    // The loop starts at the index behind the keyword that addDeclarationStart returns; only the
    // body gets a role.
    for (std::size_t i = addDeclarationStart(kids); i < kids.size(); ++i)
        add(kids[i], kids[i].field == Field::Body ? ChildRole::Body : ChildRole::None);
}

// Unlike a function, a subscript has no signature node: parameter clause, return clause and
// accessors are direct children of the declaration.
void TreeBuilder::shapeSubscript(TSNode ts) {
    setKind(SyntaxKind::SubscriptDecl);
    Kids kids(*this, ts);
    std::size_t i = addDeclarationStart(kids);
    // There is no increment in the loop head, so every branch has to move i; the two clause
    // helpers do it through the index they are given.
    while (i < kids.size()) {
        const Kid& kid = kids[i];
        if (kid.grammar == Grammar::TypeParameters)
            add(kids[i++], ChildRole::GenericParameterClause);
        else if (kid.grammar == Grammar::LeftParen)
            addParameterClause(kids, i, ChildRole::ParameterClause);
        else if (kid.grammar == Grammar::Arrow)
            addReturnClause(kids, i);
        else if (kid.grammar == Grammar::TypeConstraints)
            add(kids[i++], ChildRole::GenericWhereClause);
        else if (kid.grammar == Grammar::ComputedProperty)
            add(kids[i++], ChildRole::Accessors);
        else
            add(kids[i++]);
    }
}

// `typealias Name<T> = Type where ...`
void TreeBuilder::shapeTypealias(TSNode ts) {
    setKind(SyntaxKind::TypealiasDecl);
    Kids kids(*this, ts);
    std::size_t i = addDeclarationStart(kids);
    while (i < kids.size()) {
        const Kid& kid = kids[i];
        if (kid.grammar == Grammar::TypeParameters) {
            add(kids[i++], ChildRole::GenericParameterClause);
        } else if (kid.grammar == Grammar::Equal) {
            open(SyntaxKind::TypeInitializerClause, ChildRole::Initializer);
            add(kids[i++]);
            // The start is saved because i is overwritten with the end of the type. The kids from
            // `from` up to i form the type with its decorations, and the loop goes on with what
            // follows, such as a where clause.
            std::size_t from = i;
            i = decoratedTypeEnd(kids, i);
            addDecoratedType(kids, from, i, ChildRole::Type);
            close();
        } else if (kid.grammar == Grammar::TypeConstraints) {
            add(kids[i++], ChildRole::GenericWhereClause);
        } else {
            add(kids[i++]);
        }
    }
}

// `associatedtype Item: P, Q = Default where ...`; the grammar has no inheritance specifiers
// here, the types follow the colon directly.
void TreeBuilder::shapeAssociatedtype(TSNode ts) {
    setKind(SyntaxKind::AssociatedtypeDecl);
    Kids kids(*this, ts);
    std::size_t i = addDeclarationStart(kids);
    while (i < kids.size()) {
        const Kid& kid = kids[i];
        if (kid.grammar == Grammar::Colon) {
            open(SyntaxKind::InheritanceClause, ChildRole::InheritanceClause);
            add(kids[i++]);
            open(SyntaxKind::InheritedTypeList, ChildRole::Elements);
            // For `: P, Q` each turn opens one inherited type, and closeListElement ends it and
            // says whether another follows.
            while (i < kids.size() && kids[i].field == Field::Name) {
                open(SyntaxKind::InheritedType);
                add(kids[i++], ChildRole::Type, Context::Type);
                if (!closeListElement(kids, i))
                    break;
            }
            // Ends the list, then the clause around it; the `=` or `where` that may follow belongs
            // to the declaration.
            close();
            close();
        } else if (kid.grammar == Grammar::Equal && i + 1 < kids.size()) {
            // The default is the single kid after `=`, unlike in a typealias, where a range is
            // measured. An `=` with nothing behind it falls through to the plain add.
            open(SyntaxKind::TypeInitializerClause, ChildRole::Initializer);
            add(kids[i]);
            add(kids[i + 1], ChildRole::Type, Context::Type);
            close();
            i += 2;
        } else if (kid.grammar == Grammar::TypeConstraints) {
            add(kids[i++], ChildRole::GenericWhereClause);
        } else {
            add(kids[i++]);
        }
    }
}

// Attributes and modifiers, the introducing keyword (the first kid that is not a node of its
// own) and the name when one follows; returns the index after them.
std::size_t TreeBuilder::addDeclarationStart(const Kids& kids) {
    std::size_t keyword = 0;
    // For `public typealias A = B` the modifiers are kid 0, `typealias` is kid 1 and `A` is kid 2,
    // so 3 is returned. If every kid is named, all are treated as attributes and modifiers, and
    // the callers' loops have nothing left to do.
    while (keyword < kids.size() && ts_node_is_named(kids[keyword].node))
        ++keyword;
    addAttributesAndModifiers(kids, 0, keyword);
    std::size_t i = keyword;
    if (i < kids.size())
        add(kids[i++], ChildRole::Keyword, Context::Token);
    if (i < kids.size() && kids[i].field == Field::Name)
        add(kids[i++], ChildRole::Name, Context::Token);
    return i;
}

} // namespace ordalis::syntax
