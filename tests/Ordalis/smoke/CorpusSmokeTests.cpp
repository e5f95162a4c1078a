/*
 * Runs the Swift analysis over real source trees and checks rules and lower bounds on the result,
 * not exact output. One test walks the whole corpus folder and compares a file's entities with the
 * generic names that a separate walk of its syntax tree finds. The other gets its file list from
 * the project reader, by target and module folder, as a user's project would. Both collect the
 * entities file by file in one list and merge it with condensed only at the end. Without the
 * corpus on disk both skip instead of failing.
 */
#include "syntax/SyntaxTree.h"
#include "syntax/parser/SwiftParser.h"
#include "syntax/views/clauses/GenericParameterSyntax.h"
#include "syntax/views/decls/AssociatedtypeDecl.h"

#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/model/CodeEntityListOperations.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/support/FileManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace ordalis;

namespace {

// Only joins path parts and does not touch the disk, so it may be built before the tests have
// checked that the corpus exists.
const std::filesystem::path kingfisher =
    std::filesystem::path(PELIDOR_SHARED_CORPUS_DIR) / "onevcat+Kingfisher/Kingfisher.xcodeproj";

// The Swift files of every module of the target, listed the way the application lists them.
std::vector<std::filesystem::path> swiftFilesOfTarget(const std::string& target) {
    const XcodeProjectAnalyzer reader;
    std::vector<std::filesystem::path> files;
    auto modules = reader.analyze(kingfisher.string(), target);
    // ASSERT macros return void and cannot be used in a function with a result, so the failure is
    // recorded here and the return below keeps value() from being read.
    EXPECT_TRUE(modules.ok());
    if (!modules.ok())
        return files;
    for (const auto& module : modules.value()) {
        auto folder = reader.pathToGroup(module->value().name(), kingfisher.string());
        EXPECT_TRUE(folder.ok());
        // A lookup can succeed and still find no folder; such a module is passed over, while a
        // failed lookup has already been recorded above.
        if (!folder.ok() || !folder.value())
            continue;
        // The listing also holds folders and other resources, hence the test on the extension.
        for (const auto& path : FileManager::defaultManager().listFiles(*folder.value())) {
            if (path.extension() == ".swift")
                files.push_back(path);
        }
    }
    return files;
}

// The generic parameter and associated type names a file declares.
std::set<std::string> genericNamesDeclaredIn(const std::filesystem::path& file) {
    std::set<std::string> names;
    syntax::SwiftParser parser;
    auto tree = parser.parseFile(file);
    // A file that does not parse gives an empty set, and count() then finds nothing for that file.
    if (!tree.ok())
        return names;
    // A stack of nodes instead of recursion, so deep nesting in a source file does not use up call
    // stack. The order of the visit is of no matter because the names end in a set.
    std::vector<syntax::SyntaxNode> pending{tree->root()};
    while (!pending.empty()) {
        const syntax::SyntaxNode node = pending.back();
        pending.pop_back();
        if (const auto parameter = node.as<syntax::GenericParameter>())
            names.emplace(parameter.name().text());
        else if (const auto associated = node.as<syntax::AssociatedtypeDecl>())
            names.emplace(associated.name().text());
        for (const syntax::SyntaxNode child : node.children())
            pending.push_back(child);
    }
    return names;
}

// For "T.Element" this gives "T". Without a dot find returns npos and substr keeps the whole name,
// so "Item" stays "Item".
std::string firstComponent(const std::string& name) {
    return name.substr(0, name.find('.'));
}

} // namespace

// Every name the analysis gives is a plain or dotted identifier, and no file's analysis makes a
// type of one of its own generic parameters (or a member of one).
TEST(CorpusSmoke, NamesAreIdentifiersAndNoGenericParameterBecomesAType) {
    const std::filesystem::path corpus = PELIDOR_SHARED_CORPUS_DIR;
    if (!std::filesystem::is_directory(corpus))
        GTEST_SKIP() << "no corpus at " << corpus;
    // regex_match must cover the whole name: "Foo.Bar" passes, while "Foo.", "[Foo]" and the empty
    // string fail.
    const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*");
    SwiftSyntaxAnalyzer analyzer;
    CodeEntityList all;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        if (entry.path().extension() != ".swift")
            continue;
        ++files;
        // Names the file in any failure below, since the entity names alone would not tell where
        // they came from.
        SCOPED_TRACE(entry.path().string());
        const std::set<std::string> generics = genericNamesDeclaredIn(entry.path());
        const SwiftSyntaxAnalyzerResult result = analyzer.analyze(entry.path());
        for (const auto& entity : result.entities) {
            // Generic names are gathered per file, not per scope, so a type declared in the file
            // may share its name with a generic parameter used elsewhere in it. Testing only
            // entities of unknown type lets such a declaration pass.
            if (entity->type() == CodeEntityType::unknown) {
                EXPECT_FALSE(generics.count(firstComponent(entity->name()))) << entity->name();
            }
            for (const auto& dependency : entity->dependencies()) {
                EXPECT_FALSE(generics.count(firstComponent(dependency.dependency)))
                    << entity->name() << " -> " << dependency.dependency;
            }
        }
        all.insert(all.end(), result.entities.begin(), result.entities.end());
    }
    // An empty or nearly empty corpus would meet all the checks in the loop without testing
    // anything.
    EXPECT_GT(files, 50u);
    for (const auto& entity : condensed(all)) {
        EXPECT_TRUE(std::regex_match(entity->name(), identifier)) << entity->name();
        for (const auto& dependency : entity->dependencies()) {
            EXPECT_TRUE(std::regex_match(dependency.dependency, identifier))
                << entity->name() << " -> " << dependency.dependency;
        }
    }
}

// A real project end to end: every file is analysed without a crash and the merged result is
// of a plausible size. Counts are bounds, not exact figures, so that the corpus may change.
TEST(CorpusSmoke, AnalysesEverySwiftFileOfARealProject) {
    if (!std::filesystem::exists(kingfisher))
        GTEST_SKIP() << "no corpus at " << kingfisher;
    const std::vector<std::filesystem::path> files = swiftFilesOfTarget("Kingfisher");
    // Fatal, because the bounds below are relative to this count and would mean little for a short
    // list.
    ASSERT_GT(files.size(), 50u);

    SwiftSyntaxAnalyzer analyzer;
    CodeEntityList entities;
    std::size_t filesWithEntities = 0;
    std::size_t errors = 0;
    for (const auto& file : files) {
        const SwiftSyntaxAnalyzerResult result = analyzer.analyze(file);
        filesWithEntities += result.entities.empty() ? 0 : 1;
        errors += result.errors.size();
        entities.insert(entities.end(), result.entities.begin(), result.entities.end());
    }
    // Integer arithmetic: with 60 files the bound is 54, so at least 55 must give an entity. The
    // rest may be files without any declaration the analysis reports.
    EXPECT_GT(filesWithEntities, files.size() * 9 / 10);
    EXPECT_LT(errors, files.size());

    const CodeEntityList merged = condensed(entities);
    EXPECT_GT(merged.size(), 200u);
    const auto manager = std::find_if(merged.begin(), merged.end(), [](const auto& entity) {
        return entity->name() == "KingfisherManager";
    });
    // Must come before the dereferences below, which are undefined on the end iterator.
    ASSERT_NE(manager, merged.end());
    EXPECT_EQ((*manager)->type(), CodeEntityType::class_);
    // value_or turns a missing file name into an ordinary mismatch instead of an exception.
    EXPECT_EQ((*manager)->filename().value_or(""), "KingfisherManager.swift");
    EXPECT_GT((*manager)->dependencies().size(), 10u);
}
