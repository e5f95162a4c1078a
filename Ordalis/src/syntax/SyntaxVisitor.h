#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

#define SYNTAX_VIEW(name) class name;
#include "syntax/SyntaxViews.def"

/// What a visit answers: go on into the node's children, or skip them.
enum class VisitAction { VisitChildren, SkipChildren };

/// Base of tree visitors. `walk` visits a subtree in pre-order (a node before its children),
/// children in source order, calling the overridable visit of the node's construct; each visit
/// answers whether the node's children are visited. Every visit of this base answers
/// `VisitChildren`. Nodes of kinds without a visit of their own (lists, `Unknown`, `Error`) go
/// to `visitOther`, tokens to `visitToken`. `leave` runs for a node with children after them, when
/// its visit let the walk into them. The walk keeps its own stack, so deep nesting does not
/// overflow the call stack. A visitor is used by one thread at a time. The constructs with a visit
/// of their own are listed in SyntaxViews.def.
class SyntaxVisitor {
public:
    virtual ~SyntaxVisitor();

    /// Visits `root` and, as the visits answer, its descendants. A null node visits nothing.
    /// Stops early, answering false, when the tree's walk budget is spent (each node visited
    /// takes a step); true otherwise.
    bool walk(const SyntaxNode& root);

protected:
#define SYNTAX_VIEW(name) virtual VisitAction visit##name(const name& node);
#include "syntax/SyntaxViews.def"
    virtual VisitAction visitToken(const SyntaxNode& token);
    virtual VisitAction visitOther(const SyntaxNode& node);
    /// After the children of `node` have been visited; not for a node without children, nor after
    /// a visit that skipped them.
    virtual void leave(const SyntaxNode& node);

private:
    VisitAction dispatch(const SyntaxNode& node);
};

} // namespace ordalis::syntax
