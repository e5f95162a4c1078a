// tests/fixtures/annotated.pelidor is the demo run's document with the user tag "Service" and the
// framework "UIKit" open. Rewrite it with PELIDOR_WRITE_ANNOTATED_FIXTURE=1 when the demo changes.

#include "RunTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace pelidor {
namespace {

using testing::RunDocument;

const std::string fixturePath = PELIDOR_FIXTURES_DIR "/annotated.pelidor";

// Writes one line per tag and then one per framework, in the order the content holds them. " open"
// and " companion" appear only when their flag is set, so a changed flag, element or order shows
// up as a text difference.
std::string annotationsText(const AnalysisContent& content) {
    std::ostringstream text;
    for (const auto& tag : content.tags) {
        text << "tag " << tag->title << (tag->isOpen ? " open" : "")
             << (tag->createdByFramework ? " companion" : "") << ":";
        for (const auto& element : tag->taggedElements)
            text << " " << element;
        text << "\n";
    }
    for (const auto& framework : content.frameworks) {
        text << "framework " << framework->name << (framework->isOpen ? " open" : "") << ":";
        for (const auto& entity : framework->entityNames)
            text << " " << entity;
        text << "\n";
    }
    return text.str();
}

TEST(AnnotatedFixture, IsTheDemoRunsContentWithOneUserTagAndOneFrameworkOpen) {
    RunDocument document(std::make_shared<AnalysisContent>(true));
    document.service->startDemoAnalysis();
    document.settle();
    // The tag steps of the demo wait on the virtual clock, and one of them makes the tag
    // "Service". They have to be played before that tag can be opened below.
    document.advance(2.0);
    document.service->setTagOpen("Service", true);
    document.service->setFrameworkOpen("UIKit", true);
    document.settle();

    // When the variable is set, the file is written first and then read back, so the checks below
    // run on the new text. The temporary stream closes at the end of its statement, which flushes
    // it before the file is opened for reading.
    if (std::getenv("PELIDOR_WRITE_ANNOTATED_FIXTURE")) {
        const auto text = document.content->toJsonText();
        ASSERT_TRUE(text.ok());
        std::ofstream(fixturePath, std::ios::binary) << text.value();
    }
    std::ifstream file(fixturePath, std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), {});
    const auto read = AnalysisContent::fromJsonText(stored);
    ASSERT_TRUE(read.ok()) << fixturePath;
    const AnalysisContent& fixture = *read.value();
    // The first comparison ties the file to a fresh run, the second ties it to a fixed text.
    // Rewriting the file after a demo change satisfies only the first, so the text below has to be
    // changed by hand as well.
    EXPECT_EQ(annotationsText(fixture), annotationsText(*document.content));
    EXPECT_EQ(annotationsText(fixture),
              "tag UIKit companion: UIViewController\n"
              "tag Implementations: .*Implementation\n"
              "tag Protocols: .*Protocol\n"
              "tag Repository: RepositoryProtocol RepositoryImplementation\n"
              "tag Service open: ServiceProtocol ServiceImplementation\n"
              "framework UIKit open: UIViewController\n");
    EXPECT_TRUE(fixture.graphViewModel);
    EXPECT_EQ(fixture.history.size(), document.content->history.size());
}

} // namespace
} // namespace pelidor
