/*
 * Shared set-up for the analysis service tests: it builds the readers and the Swift analyzer
 * factory, runs one analysis and records what can be observed from outside. `analyze` subscribes
 * to the announced paths, runs the service and then reads the crash slots, and `resultText`
 * flattens a result into text so that two runs can be compared as strings.
 */
#pragma once

#include "workflow/analysis/AnalysisServiceImpl.h"
#include "workflow/analysis/InMemoryCrashLocationStore.h"

#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pelidor::testing {

// The macro must expand to a string literal, since it is joined to "/xcode" by literal
// concatenation.
inline const std::string xcodeFixtures = PELIDOR_FIXTURES_DIR "/xcode";

/// The project reader, then the workspace reader, as the composition root passes them.
inline std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> standardReaders() {
    // Filled with `push_back` because an initializer list would have to copy the `unique_ptr`
    // elements.
    std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers;
    readers.push_back(std::make_unique<ordalis::XcodeProjectAnalyzer>());
    readers.push_back(std::make_unique<ordalis::XcodeWorkspaceAnalyzer>());
    return readers;
}

// Each call of the factory makes a new analyzer, so workers need not share one.
inline DependencyAnalyzerFactory swiftAnalyzers() {
    return [] { return std::make_unique<ordalis::SwiftSyntaxAnalyzer>(); };
}

/// One analysis through a service over `readers` with `workers` workers: the result, every path
/// announced (relative to the fixtures, when below them) and the crash slots afterwards.
struct AnalysisRun {
    AnalysisResult result;
    std::vector<std::string> announced;
    std::vector<std::optional<ordalis::Location>> slotsAfterwards;
};

// Works on the text of the path and does not touch the disk. A path below the fixtures loses that
// prefix, giving "Notes/Mac/MacApp.swift"; one elsewhere, such as a package in a temporary folder,
// would start with ".." and is returned whole.
inline std::string fixtureRelative(const std::string& path) {
    const std::filesystem::path relative =
        std::filesystem::path(path).lexically_relative(xcodeFixtures);
    return relative.empty() || relative.native().starts_with("..") ? path : relative.string();
}

inline AnalysisRun
analyze(const ordalis::NodeList& structure, const std::string& projectPath, std::size_t workers,
        std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers = standardReaders(),
        DependencyAnalyzerFactory factory = swiftAnalyzers()) {
    // Declared before the service, which refers to it, so the store is destroyed after it.
    InMemoryCrashLocationStore store;
    AnalysisServiceImpl service(std::move(readers), std::move(factory), store, {workers});
    AnalysisRun run;
    // Subscribed before the analysis starts, so the first path is recorded too. The callback
    // writes into `run`, which has to outlive the subscription.
    auto subscription = service.currentFilepath().sink(
        [&](const std::string& path) { run.announced.push_back(fixtureRelative(path)); });
    run.result = service.analyzeDependencies(structure, projectPath);
    run.slotsAfterwards = store.locations();
    return run;
}

/// The entities (their descriptions), the errors and the external frameworks, as stable text.
inline std::string resultText(const AnalysisResult& result) {
    std::string text;
    for (const auto& entity : result.codeEntities)
        text += entity->description() + "\n";
    for (const auto& error : result.codeAnalysisErrors) {
        if (const auto* folder = std::get_if<ModuleFolderError>(&error)) {
            text += "folder error: " + folder->moduleName + ": " + folder->message + "\n";
        } else {
            // `std::get` throws for another alternative, so a new kind of error in the result
            // needs a branch of its own here.
            const auto& analysis = std::get<ordalis::DependencyAnalyzerError>(error);
            text += "analysis error: " + analysis.location.description() + ": " +
                    analysis.sourceCode + "\n";
        }
    }
    // A package without public names still gets its line, for example "package Closed:", which
    // tells it from a package that is absent from the result.
    for (const auto& [module, names] : result.externalFrameworks) {
        text += "package " + module + ":";
        for (const auto& name : names)
            text += " " + name;
        text += "\n";
    }
    return text;
}

} // namespace pelidor::testing
