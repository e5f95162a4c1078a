// Shaping of bodies (the grammar's `statements` become the block's own children), accessor
// blocks, binding patterns and type annotations.
#include "syntax/parser/TreeBuilder.h"

#include "syntax/parser/TreeBuilderKids.h"

namespace ordalis::syntax {

// A body `{ statements }`: the statements become the block's own children.
void TreeBuilder::shapeCodeBlock(TSNode ts) {
    // Kids other than `statements` are added where they stand, so the block's children keep source
    // order.
    setKind(SyntaxKind::CodeBlock);
    Kids kids(*this, ts);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].grammar == Grammar::Statements) {
            // Only this one level is dissolved; a block nested inside a statement is not flattened
            // into this one.
            Kids statements(*this, kids[i].node);
            addAll(statements, 0, statements.size());
        } else {
            add(kids[i]);
        }
    }
}

// The kind is set a second time after the shaping, because shapeCodeBlock sets CodeBlock itself;
// in the opposite order that kind would win.
void TreeBuilder::shapeAccessorBlock(TSNode ts) {
    shapeCodeBlock(ts);
    setKind(SyntaxKind::AccessorBlock);
}

// Patterns of bindings: `a`, `_`, `(a, b)`; anything else keeps the grammar's shape.
void TreeBuilder::shapePattern(TSNode ts) {
    Grammar grammar = grammarOf(ts);
    if (grammar == Grammar::SimpleIdentifier) {
        setKind(SyntaxKind::IdentifierPattern);
        add(ts, ChildRole::Name, Context::Token);
        return;
    }
    if (grammar == Grammar::WildcardPattern) {
        setKind(SyntaxKind::WildcardPattern);
        add(ts, ChildRole::None, Context::Token);
        return;
    }
    Kids kids(*this, ts);
    // A wrapper around a single name or `_` collapses: the name becomes a direct child of the
    // pattern, just as when the node itself is the identifier.
    if (kids.size() == 1 &&
        (kids[0].field == Field::BoundIdentifier || kids[0].grammar == Grammar::SimpleIdentifier)) {
        setKind(SyntaxKind::IdentifierPattern);
        add(kids[0], ChildRole::Name, Context::Token);
    } else if (kids.size() == 1 && kids[0].grammar == Grammar::WildcardPattern) {
        setKind(SyntaxKind::WildcardPattern);
        add(kids[0], ChildRole::None, Context::Token);
    } else if (!kids.empty() && kids[0].grammar == Grammar::LeftParen) {
        setKind(SyntaxKind::TuplePattern);
        for (std::size_t i = 0; i < kids.size(); ++i)
            add(kids[i], ChildRole::None, Context::Pattern);
    } else {
        setKind(SyntaxKind::Unknown);
        // ts_node_type returns a string owned by the language, not by the tree, so the pointer
        // stays valid after the tree is deleted.
        m_storage.nodes[m_current].grammarType = ts_node_type(ts);
        addAll(kids, 0, kids.size());
    }
}

void TreeBuilder::shapeTypeAnnotation(TSNode ts) {
    setKind(SyntaxKind::TypeAnnotation);
    Kids kids(*this, ts);
    std::size_t i = 0;
    // The colon is optional: with it the type range starts at 1, without it at 0.
    if (i < kids.size() && kids[i].grammar == Grammar::Colon)
        add(kids[i++]);
    addDecoratedType(kids, i, kids.size(), ChildRole::Type);
}

} // namespace ordalis::syntax
