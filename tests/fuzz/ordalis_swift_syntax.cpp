// Fuzzes the Swift syntax layer: source preparation, parsing, building the tree, walking it and
// reading every node's texts and line. Must not crash, hang or leak on any bytes.
#include "syntax/Syntax.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class TouchEverything final : public ordalis::syntax::SyntaxVisitor {
public:
    std::size_t total = 0;

protected:
    ordalis::syntax::VisitAction visitOther(const ordalis::syntax::SyntaxNode& node) override {
        return touch(node);
    }
    ordalis::syntax::VisitAction visitToken(const ordalis::syntax::SyntaxNode& node) override {
        return touch(node);
    }
    ordalis::syntax::VisitAction
    visitFunctionDecl(const ordalis::syntax::FunctionDecl& node) override {
        total += node.signature().parameterClause().parameters().size();
        total += node.signature().returnClause().type().trimmedText().size();
        return touch(node);
    }
    ordalis::syntax::VisitAction
    visitVariableDecl(const ordalis::syntax::VariableDecl& node) override {
        for (const auto& binding : node.bindings())
            total += binding.typeAnnotation().type().trimmedText().size();
        return touch(node);
    }

private:
    ordalis::syntax::VisitAction touch(const ordalis::syntax::SyntaxNode& node) {
        total += node.fullText().size() + node.trimmedText().size() + node.line();
        total += node.leadingTrivia().size() + node.trailingTrivia().size();
        return ordalis::syntax::VisitAction::VisitChildren;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string source(reinterpret_cast<const char*>(data), size);
    (void)ordalis::syntax::SwiftParser::prepareSource(source);
    ordalis::syntax::SwiftParser parser;
    auto tree = parser.parse(std::move(source));
    if (!tree.ok())
        return 0;
    // Tokens come in source order without overlap, inside the text; trivia relies on it.
    std::uint32_t previousEnd = 0;
    for (std::size_t i = 0; i < tree->tokenCount(); ++i) {
        const auto& token = tree->tokenRecord(std::uint32_t(i));
        if (token.start < previousEnd || token.end < token.start || token.end > size ||
            token.leadingStart > token.start || token.trailingEnd < token.end)
            __builtin_trap();
        previousEnd = token.end;
    }
    TouchEverything visitor;
    visitor.walk(tree->root());
    (void)tree->dump();
    return 0;
}
