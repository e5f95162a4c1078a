// Random bytes and mutated Swift through the source analysis, without touching the disk: the
// parse, the dependency visitor and the external-framework visitor over the tree, then the
// finishing steps. Nothing may crash, hang, leak or throw.
#include "analysis/DependencyVisitor.h"
#include "analysis/ExternalFrameworkVisitor.h"
#include "syntax/parser/SwiftParser.h"
#include "syntax/SyntaxTree.h"

#include <ordalis/model/CodeEntityListOperations.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ordalis::syntax::SwiftParser parser;
    auto tree = parser.parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!tree.ok())
        return 0;

    ordalis::DependencyVisitor visitor(std::filesystem::path("/fuzz/Input.swift"));
    std::size_t errors = 0;
    auto errorSubscription = visitor.observableError().sink(
        [&](const ordalis::DependencyAnalyzerError& error) { errors += error.sourceCode.size(); });
    visitor.setLocationConverter(&tree.value());
    visitor.walkFile(tree->root());
    visitor.setLocationConverter(nullptr);
    const auto entities = ordalis::condensed(ordalis::finalize(visitor.result()));

    ordalis::ExternalFrameworkVisitor external(std::filesystem::path("/fuzz/Input.swift"));
    external.walk(tree->root());
    const auto offered = ordalis::condensed(ordalis::finalize(external.result()));
    (void)errors;
    (void)entities;
    (void)offered;
    return 0;
}
