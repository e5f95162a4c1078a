#pragma once

#include "analysis/DependencyVisitor.h"
#include "syntax/parser/SwiftParser.h"
#include "syntax/SyntaxTree.h"

#include <ordalis/analysis/DependencyAnalyzerError.h>
#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Location.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ordalis::testing {

/// What one walk of a `DependencyVisitor` over a snippet gave.
struct VisitorRun {
    CodeEntityList entities;
    std::vector<DependencyAnalyzerError> errors;
    std::vector<Location> locations;
    int completions = 0;
};

/// A parsed snippet whose nodes a test looks up by kind.
class Snippet {
public:
    explicit Snippet(const std::string& source);
    const syntax::SyntaxTree& tree() const { return *m_tree; }
    /// The `index`-th node of `kind` in pre-order (0-based); null when there are fewer.
    syntax::SyntaxNode find(syntax::SyntaxKind kind, std::size_t index = 0) const;
    template <typename T> T find(std::size_t index = 0) const {
        return findMatching([](const syntax::SyntaxNode& node) { return node.is<T>(); }, index)
            .template as<T>();
    }

private:
    syntax::SyntaxNode findMatching(const std::function<bool(const syntax::SyntaxNode&)>& matches,
                                    std::size_t index) const;

    std::optional<syntax::SyntaxTree> m_tree;
};

/// Parses `source` (no file is written) and walks it with a visitor for `fileURL`.
VisitorRun runVisitor(const std::string& source,
                      std::optional<std::filesystem::path> fileURL = "/project/A.swift");

/// The records of a dependency type: inheritance, aggregation("n"), use(case, "n"), unknown.
std::string typeText(const StructuralDependencyType& type);
/// "@file:line", a part left empty when absent.
std::string locationText(const Location& location);

/// One line per entity in list order ("Name kind file", " unsure" when set), each followed by
/// its dependencies ("  -> Name type @file:line"), generic parameters ("  <> Name type @...")
/// and method calls ("  () Name in function @...").
std::string dump(const CodeEntityList& entities);

} // namespace ordalis::testing
