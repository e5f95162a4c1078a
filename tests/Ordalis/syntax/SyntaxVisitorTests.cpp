/*
 * Checks how SyntaxVisitor walks a tree, using two test visitors: one records the constructs it is
 * told about as text, the other counts nodes. The tests parse a source, walk it from the root or
 * from a chosen node, and compare what the visitor gathered. The visit methods return an action,
 * which decides whether the walk goes below the node. The last test parses, walks and dumps on a
 * thread with a small stack, to show that deep nesting doesn't use up the stack.
 */
#include "syntax/Syntax.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>
#include <vector>

namespace ordalis::syntax {
namespace {

// Records the constructs it visits as "Kind text"; skips the children of `skipped` kinds.
class TraceVisitor final : public SyntaxVisitor {
public:
    std::vector<std::string> trace;
    std::vector<SyntaxKind> skipped;

protected:
    // Records before it looks at `skipped`, so a skipped node is still in the trace and only what
    // lies below it is missing.
    VisitAction record(const SyntaxNode& node, std::string_view text) {
        trace.push_back(std::string(syntaxKindName(node.kind())) + " " + std::string(text));
        for (SyntaxKind kind : skipped) {
            if (kind == node.kind())
                return VisitAction::SkipChildren;
        }
        return VisitAction::VisitChildren;
    }
    VisitAction visitClassDecl(const ClassDecl& node) override {
        return record(node, node.name().text());
    }
    VisitAction visitStructDecl(const StructDecl& node) override {
        return record(node, node.name().text());
    }
    VisitAction visitInheritanceClause(const InheritanceClause& node) override {
        return record(node, node.trimmedText());
    }
    VisitAction visitVariableDecl(const VariableDecl& node) override {
        // Names just the first binding: `var a, b` would be traced as `VariableDecl a`.
        return record(node, node.bindings().at(0).pattern().text());
    }
    VisitAction visitFunctionDecl(const FunctionDecl& node) override {
        return record(node, node.name().text());
    }
    VisitAction visitFunctionCallExpr(const FunctionCallExpr& node) override {
        return record(node, node.calledExpression().text());
    }
    VisitAction visitIdentifierExpr(const IdentifierExpr& node) override {
        return record(node, node.text());
    }
    VisitAction visitInOutExpr(const InOutExpr& node) override { return record(node, node.text()); }
};

TEST(SyntaxVisitorTests, VisitsParentsBeforeChildrenInSourceOrder) {
    SwiftParser parser;
    auto tree = parser.parse("class A: B {\n  var x: Int\n  func f() { g(&x) }\n}\nstruct S {}\n");
    ASSERT_TRUE(tree.ok());
    TraceVisitor visitor;
    visitor.walk(tree->root());
    // The called `g` comes twice, first as the text of the call and then as an identifier of its
    // own. The type in `x: Int` gives no entry, since this visitor has no method for types.
    const std::vector<std::string> expected = {
        "ClassDecl A",    "InheritanceClause : B", "VariableDecl x",
        "FunctionDecl f", "FunctionCallExpr g",    "IdentifierExpr g",
        "InOutExpr &x",   "IdentifierExpr x",      "StructDecl S",
    };
    EXPECT_EQ(visitor.trace, expected);
}

TEST(SyntaxVisitorTests, SkippingChildrenGoesOnWithTheNextSibling) {
    SwiftParser parser;
    auto tree = parser.parse("class A { func f() { g() } }\nfunc h() { k() }\n");
    ASSERT_TRUE(tree.ok());
    TraceVisitor visitor;
    visitor.skipped = {SyntaxKind::ClassDecl};
    visitor.walk(tree->root());
    const std::vector<std::string> expected = {"ClassDecl A", "FunctionDecl h",
                                               "FunctionCallExpr k", "IdentifierExpr k"};
    EXPECT_EQ(visitor.trace, expected);
}

TEST(SyntaxVisitorTests, WalksASubtreeAndNothingForANullNode) {
    SwiftParser parser;
    auto tree = parser.parse("func f() { a() }\nfunc g() { b() }\n");
    ASSERT_TRUE(tree.ok());
    TraceVisitor visitor;
    visitor.walk(tree->root().statements().at(1));
    // Must add nothing to the trace left by the walk above; the visitor isn't reset in between.
    visitor.walk(SyntaxNode());
    const std::vector<std::string> expected = {"FunctionDecl g", "FunctionCallExpr b",
                                               "IdentifierExpr b"};
    EXPECT_EQ(visitor.trace, expected);
}

// Runs `work` on a thread with a small stack, so that recursion over the input's depth fails.
void runOnSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // This is 262,144 bytes, about 26 for each of 10,000 nesting levels, which is too little for a
    // recursive walk with a call frame per level.
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    // Without captures the lambda converts to the plain function pointer that pthread_create
    // takes, so `work` travels through the void pointer.
    auto body = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&work)),
              0);
    // `work` and the locals it captures by reference belong to the callers, so they must outlive
    // the thread. Joining also makes the counts ready to read.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

class CountingVisitor final : public SyntaxVisitor {
public:
    std::size_t nodes = 0;

protected:
    VisitAction visitOther(const SyntaxNode&) override {
        ++nodes;
        return VisitAction::VisitChildren;
    }
    VisitAction visitToken(const SyntaxNode&) override {
        ++nodes;
        return VisitAction::VisitChildren;
    }
};

TEST(SyntaxVisitorTests, DeepNestingNeedsNoDeepStack) {
    const std::string sources[] = {
        "let x = " + std::string(10000, '(') + "1" + std::string(10000, ')'),
        "func f() " + std::string(10000, '{') + std::string(10000, '}'),
        "let y = " + std::string(10000, '['),
        "let z: " + std::string(10000, '[') + "Int" + std::string(10000, ']'),
    };
    for (const std::string& source : sources) {
        SCOPED_TRACE(source.substr(0, 12));
        std::size_t tokens = 0;
        std::size_t visited = 0;
        runOnSmallStack([&] {
            SwiftParser parser;
            auto tree = parser.parse(source);
            // Leaves both counts at 0, so the check after the thread has ended fails.
            if (!tree.ok())
                return;
            tokens = tree->tokenCount();
            CountingVisitor visitor;
            visitor.walk(tree->root());
            visited = visitor.nodes;
            (void)tree->dump();
        });
        // The source of unclosed `[` has the fewest brackets, exactly 10,000, so this bound suits
        // all four.
        EXPECT_GE(tokens, 10000u);
        EXPECT_GE(visited, tokens);
    }
}

} // namespace
} // namespace ordalis::syntax
