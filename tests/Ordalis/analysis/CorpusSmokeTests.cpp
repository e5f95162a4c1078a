#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/model/CodeEntityListOperations.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/support/FileManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace ordalis;

namespace {

const std::filesystem::path kingfisher =
    std::filesystem::path(PELIDOR_SHARED_CORPUS_DIR) / "onevcat+Kingfisher/Kingfisher.xcodeproj";

// The Swift files of every module of the target, listed the way the application lists them.
std::vector<std::filesystem::path> swiftFilesOfTarget(const std::string& target) {
    const XcodeProjectAnalyzer reader;
    std::vector<std::filesystem::path> files;
    auto modules = reader.analyze(kingfisher.string(), target);
    EXPECT_TRUE(modules.ok());
    if (!modules.ok())
        return files;
    for (const auto& module : modules.value()) {
        auto folder = reader.pathToGroup(module->value().name(), kingfisher.string());
        EXPECT_TRUE(folder.ok());
        if (!folder.ok() || !folder.value())
            continue;
        for (const auto& path : FileManager::defaultManager().listFiles(*folder.value())) {
            if (path.extension() == ".swift")
                files.push_back(path);
        }
    }
    return files;
}

} // namespace

// A real project end to end: every file is analysed without a crash and the merged result is
// of a plausible size. Counts are bounds, not exact figures, so that the corpus may change.
TEST(CorpusSmoke, AnalysesEverySwiftFileOfARealProject) {
    if (!std::filesystem::exists(kingfisher))
        GTEST_SKIP() << "no corpus at " << kingfisher;
    const std::vector<std::filesystem::path> files = swiftFilesOfTarget("Kingfisher");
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
    EXPECT_GT(filesWithEntities, files.size() * 9 / 10);
    EXPECT_LT(errors, files.size());

    const CodeEntityList merged = condensed(entities);
    EXPECT_GT(merged.size(), 200u);
    const auto manager = std::find_if(merged.begin(), merged.end(), [](const auto& entity) {
        return entity->name() == "KingfisherManager";
    });
    ASSERT_NE(manager, merged.end());
    EXPECT_EQ((*manager)->type(), CodeEntityType::class_);
    EXPECT_EQ((*manager)->filename().value_or(""), "KingfisherManager.swift");
    EXPECT_GT((*manager)->dependencies().size(), 10u);
}
