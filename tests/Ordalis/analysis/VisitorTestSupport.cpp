/*
 * Parses Swift snippets, walks them with a DependencyVisitor and turns the recorded entities into
 * text that tests can compare. runVisitor subscribes before the walk and takes the result after
 * it; dump then formats that result with typeText and locationText. Snippet is a separate way in,
 * for tests that look up single nodes of a parsed tree.
 */
#include "Ordalis/analysis/VisitorTestSupport.h"

#include "syntax/SyntaxTree.h"

#include <ordalis/model/StructuralDependencyUseCase.h>

#include <gtest/gtest.h>

#include <sstream>

namespace ordalis::testing {

// A failed parse marks the test as failed but does not stop it: m_tree stays empty and lookups
// return a null node. tree() needs a snippet that did parse.
Snippet::Snippet(const std::string& source) {
    syntax::SwiftParser parser;
    auto tree = parser.parse(source);
    if (tree.ok())
        m_tree.emplace(std::move(tree.value()));
    else
        ADD_FAILURE() << "snippet does not parse: " << source;
}

syntax::SyntaxNode Snippet::find(syntax::SyntaxKind kind, std::size_t index) const {
    return findMatching([kind](const syntax::SyntaxNode& node) { return node.kind() == kind; },
                        index);
}

syntax::SyntaxNode
Snippet::findMatching(const std::function<bool(const syntax::SyntaxNode&)>& matches,
                      std::size_t index) const {
    if (!m_tree)
        return {};
    std::size_t seen = 0;
    std::vector<syntax::SyntaxNode> stack{m_tree->root()};
    while (!stack.empty()) {
        const syntax::SyntaxNode node = stack.back();
        stack.pop_back();
        // Only matching nodes advance the count, so index 0 returns the first match and index 2
        // the third.
        if (matches(node) && seen++ == index)
            return node;
        // Children are pushed last to first because the stack pops the newest: for a, b, c the
        // push order c, b, a makes a come out first, which keeps the walk in pre-order.
        for (std::size_t i = node.childCount(); i > 0; --i)
            stack.push_back(node.child(i - 1));
    }
    return {};
}

VisitorRun runVisitor(const std::string& source, std::optional<std::filesystem::path> fileURL) {
    VisitorRun run;
    syntax::SwiftParser parser;
    auto tree = parser.parse(source);
    EXPECT_TRUE(tree.ok());
    if (!tree.ok())
        return run;
    DependencyVisitor visitor(std::move(fileURL));
    // Both subscriptions must exist before walkFile to receive what it sends. They write into run
    // by reference and, being declared after it, are destroyed before it.
    auto errors = visitor.observableError().sink(
        [&](const DependencyAnalyzerError& error) { run.errors.push_back(error); },
        [&] { ++run.completions; });
    auto locations = visitor.currentLocation().sink(
        [&](const Location& location) { run.locations.push_back(location); });
    // The visitor gets a plain pointer to the local tree, so it is set just for the walk and
    // cleared afterwards.
    visitor.setLocationConverter(&tree.value());
    visitor.walkFile(tree->root());
    visitor.setLocationConverter(nullptr);
    run.entities = visitor.result();
    return run;
}

std::string typeText(const StructuralDependencyType& type) {
    using Case = StructuralDependencyType::Case;
    switch (type.kind) {
    case Case::inheritance:
        return "inheritance";
    case Case::aggregation:
        return "aggregation(\"" + type.name + "\")";
    case Case::use:
        return "use(" + std::string(rawValue(type.in)) + ", \"" + type.name + "\")";
    case Case::unknown:
        break;
    }
    // Reached for the unknown case, which breaks out of the switch.
    return "unknown";
}

std::string locationText(const Location& location) {
    std::string text = "@" + location.filename.value_or("") + ":";
    if (location.line)
        text += std::to_string(*location.line);
    return text;
}

std::string dump(const CodeEntityList& entities) {
    std::ostringstream text;
    for (const auto& entity : entities) {
        text << entity->name() << " " << rawValue(entity->type()) << " "
             << entity->filename().value_or("-") << (entity->unsure() ? " unsure" : "") << "\n";
        // The origin is printed only when it differs from the entity's own name, so unusual
        // origins stand out in a dump.
        for (const auto& dependency : entity->dependencies())
            text << "  -> " << dependency.dependency << " " << typeText(dependency.type) << " "
                 << locationText(dependency.location)
                 << (dependency.origin == entity->name() ? "" : " from " + dependency.origin)
                 << "\n";
        for (const auto& parameter : entity->genericParameters())
            text << "  <> " << parameter.name << " " << typeText(parameter.type) << " "
                 << locationText(parameter.location) << "\n";
        for (const auto& call : entity->methodCalls())
            text << "  () " << call.name << " in " << call.containingFunctionName << " "
                 << locationText(call.location) << "\n";
    }
    return text.str();
}

} // namespace ordalis::testing
