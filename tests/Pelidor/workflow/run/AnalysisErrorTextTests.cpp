/*
 * Checks the text that describes analysis errors and the sheets built around it. Each error
 * becomes a block of labelled lines, the blocks are joined into one text, and that text becomes
 * the detail of a sheet whose title carries the error count. The last test installs the
 * translations and expects readable sentences; the others expect the bare translation keys.
 */
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"
#include "workflow/run/AnalysisErrorViewModel.h"
#include "workflow/run/AnalysisWorkflowImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include "support/Localization.h"

#include "Pelidor/workflow/analysis/StubAnalysisService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

namespace pelidor {
namespace {

using ordalis::DependencyAnalyzerError;
using ordalis::Location;

// An empty location or url is how the cases below express that a file name, line or path is
// unknown.
CodeAnalysisError analyzerError(Location location, std::optional<std::filesystem::path> url,
                                std::string code) {
    return DependencyAnalyzerError::missingBaseEntity(std::move(location), std::move(url),
                                                      std::move(code));
}

TEST(AnalysisErrorText, DescribesEachKindOfError) {
    struct Case {
        const char* name;
        CodeAnalysisError error;
        const char* expected;
    } cases[] = {
        {"nothing known", analyzerError(Location(), std::nullopt, "x.y()"),
         "analysis_error_filename: analysis_error_not_available\n"
         "analysis_error_filepath: analysis_error_not_available\n"
         "analysis_error_line: analysis_error_not_available\n"
         "analysis_error_code:\n"
         "x.y()"},
        {"everything known",
         analyzerError(Location("A.swift", 42), std::filesystem::path("/p/Sources/A.swift"),
                       "extension X {\n  func f() {}\n}"),
         "analysis_error_filename: A.swift\n"
         "analysis_error_filepath: /p/Sources/A.swift\n"
         "analysis_error_line: 42\n"
         "analysis_error_code:\n"
         "extension X {\n  func f() {}\n}"},
        {"line without file", analyzerError(Location(std::nullopt, 7), std::nullopt, ""),
         "analysis_error_filename: analysis_error_not_available\n"
         "analysis_error_filepath: analysis_error_not_available\n"
         "analysis_error_line: 7\n"
         "analysis_error_code:\n"},
        {"module folder", ModuleFolderError{"App", "project file not readable: /p/App.xcodeproj"},
         "analysis_error_module: App\n"
         "analysis_error_reason: project file not readable: /p/App.xcodeproj"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnalysisWorkflowImpl::errorDescription(c.error), c.expected);
    }
}

class AnalysisErrorTextTest : public ::testing::Test {
protected:
    AnalysisWorkflowImpl workflow{std::make_unique<testing::StubAnalysisService>(),
                                  std::make_unique<ProjectHierarchyConverterImpl>(),
                                  std::make_unique<TrackingDataConverterImpl>()};
    // A module error stands between two analyzer errors, so joined text mixes both layouts. The
    // last one knows nothing but its code and serves to check the placeholder; the number of
    // entries is the 3 expected in the translated title.
    const std::vector<CodeAnalysisError> errors = {
        analyzerError(Location("A.swift", 1), std::nullopt, "a"), ModuleFolderError{"M", "gone"},
        analyzerError(Location(), std::nullopt, "c")};
};

// The separator goes only between descriptions: an empty list gives an empty text and a single
// error gives exactly its own description. For two errors, "a" is followed by two line breaks, one
// ending its line and one forming the empty line.
TEST_F(AnalysisErrorTextTest, JoinsTheDescriptionsWithOneEmptyLine) {
    EXPECT_EQ(workflow.errorText({}), "");
    EXPECT_EQ(workflow.errorText({errors[1]}), AnalysisWorkflowImpl::errorDescription(errors[1]));
    EXPECT_EQ(workflow.errorText({errors[0], errors[1]}),
              "analysis_error_filename: A.swift\n"
              "analysis_error_filepath: analysis_error_not_available\n"
              "analysis_error_line: 1\n"
              "analysis_error_code:\n"
              "a\n"
              "\n"
              "analysis_error_module: M\n"
              "analysis_error_reason: gone");
}

TEST_F(AnalysisErrorTextTest, UntranslatedTitlesAreTheirKeys) {
    // The project path is missing from the expected detail because the bare key has no place for
    // it; only the translated sentence contains it.
    const auto failed = AnalysisErrorViewModel::analysisFailed("/p/App.xcodeproj");
    EXPECT_EQ(failed.titleText, "analysis_error_failed title");
    EXPECT_EQ(failed.detailText, "analysis_error_text");
    EXPECT_FALSE(failed.continuePossible);
}

TEST_F(AnalysisErrorTextTest, TranslatedSheetsCountEveryErrorAndNameTheProject) {
    // QCoreApplication keeps referring to argc and argv, so they are declared first and thereby
    // outlive it. The name is a char array because argv needs pointers to writable text.
    int argc = 1;
    char name[] = "tests";
    char* argv[] = {name};
    QCoreApplication application(argc, argv);
    // Everything below compares translated text, so going on without translations would only add
    // misleading failures.
    ASSERT_TRUE(installTranslations(application));

    // This is the one outcome that lets the user continue, as the analysis did produce a result.
    // The two failures below have a fixed count of 1 in their titles and offer no way on.
    const auto finished = AnalysisErrorViewModel::analysisFinishedWithErrors(
        errors.size(), workflow.errorText(errors));
    EXPECT_EQ(finished.titleText, "Analysis finished with 3 errors");
    EXPECT_EQ(finished.detailText, workflow.errorText(errors));
    EXPECT_TRUE(finished.continuePossible);
    // "File name: " has 11 characters and "A.swift" has 7, which makes 18.
    EXPECT_EQ(finished.detailText.substr(0, 18), "File name: A.swift");

    const auto failed = AnalysisErrorViewModel::analysisFailed("/p/App.xcodeproj");
    EXPECT_EQ(failed.titleText, "Analysis failed with 1 error");
    EXPECT_EQ(failed.detailText, "The project /p/App.xcodeproj could not be read.");
    EXPECT_FALSE(failed.continuePossible);
    const auto stopped =
        AnalysisErrorViewModel::analysisStopped("/p/App.xcodeproj", "out of memory");
    EXPECT_EQ(stopped.titleText, "Analysis failed with 1 error");
    // The final period belongs to the sentence, so the reason is passed without one.
    EXPECT_EQ(stopped.detailText,
              "The analysis of the project /p/App.xcodeproj stopped: out of memory.");
    EXPECT_FALSE(stopped.continuePossible);
    // "File name: NA" has 13 characters; the line break and the first letter of the next label
    // make 15. This proves that nothing follows the placeholder on its line.
    EXPECT_EQ(AnalysisWorkflowImpl::errorDescription(errors[2]).substr(0, 15), "File name: NA\nF");
}

} // namespace
} // namespace pelidor
