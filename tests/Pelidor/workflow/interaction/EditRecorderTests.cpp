/*
 * Checks what the edits made by a run leave behind in the document, its history and its panels.
 * Each case prepares a document, clears the traces of that preparation, makes one edit through the
 * recorder and lets the queues settle. The outcome is then read as two short texts, one for the
 * tags and one for the hidden nodes, next to the log of what the panels were given.
 */
#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// Writes each tag as its title, "+" if visible or "-" if hidden, and its elements in brackets. A
// hidden tag Lib with two elements gives "Lib-[D,CImplementation]".
std::string tagsText(const AnalysisContent& content) {
    std::string text;
    for (const auto& tag : content.tags) {
        text += (text.empty() ? "" : " ") + tag->title + (tag->isVisible ? "+" : "-") + "[";
        for (const auto& element : tag->taggedElements)
            text += element + (element == tag->taggedElements.back() ? "" : ",");
        text += "]";
    }
    return text;
}

std::string hiddenText(const AnalysisContent& content) {
    // The paths are sorted so that the expected text does not depend on the order of the nodes in
    // the graph.
    std::vector<std::string> hidden;
    for (const auto& node : content.graphViewModel->nodesAsList) {
        if (node->isHidden)
            hidden.push_back(node->id.fullPath);
    }
    std::sort(hidden.begin(), hidden.end());
    std::string text;
    for (const auto& path : hidden)
        text += (text.empty() ? "" : " ") + path;
    return text;
}

// The edits a run makes are not recorded, and the canvas gets the graph once, when the last of
// them is done: a graph of many nodes is not handed over once per framework or tag.
TEST(EditRecorderRunEdits, RecordNothingAndHandTheGraphOverOnceAtTheEnd) {
    struct Case {
        const char* name;
        std::function<void(InteractionDocument&)> setup;
        std::function<void(EditRecorder&)> edit;
        std::string tags;
        std::string hidden;
    };
    const Case cases[] = {
        {"two frameworks, each with a hidden companion", [](InteractionDocument&) {},
         [](EditRecorder& edits) {
             edits.applyFrameworks({{"Kit", {"A"}}, {"Lib", {"D", "CImplementation"}}});
         },
         "Kit-[A] Lib-[D,CImplementation]", "M/x.swift/A M/y.swift/CImplementation M/y.swift/D"},
        {"the tags' stored visibility applied again",
         [](InteractionDocument& document) {
             document.service->addTag("X");
             document.service->addTaggedElements({"A"}, "X", true);
             document.service->addTag("Y");
             document.service->addTaggedElements({"D"}, "Y", true);
             // Changes the stored flag directly, past the service, so the graph does not follow
             // yet. Only refreshTags() can then hide M/x.swift/A, while D under the visible tag Y
             // stays shown.
             document.content->tags.front()->isVisible = false;
         },
         [](EditRecorder& edits) { edits.refreshTags(); }, "X-[A] Y+[D]", "M/x.swift/A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionDocument document;
        document.attachPanels();
        c.setup(document);
        // Adding tags through the service and attaching the panels may leave entries of their own.
        // Both records are emptied so that the checks below see only the edit under test.
        document.forgetHistory();
        document.panels.log.clear();

        c.edit(document.service->editRecorder());
        document.settle();
        EXPECT_TRUE(document.content->history.empty());
        // Counted after settling, so a second handover that was still queued would be noticed.
        // That "graph" is also the last entry shows that the canvas gets it after all other panel
        // updates.
        EXPECT_EQ(std::count(document.panels.log.begin(), document.panels.log.end(), "graph"), 1);
        ASSERT_FALSE(document.panels.log.empty());
        EXPECT_EQ(document.panels.log.back(), "graph");
        EXPECT_EQ(tagsText(*document.content), c.tags);
        EXPECT_EQ(hiddenText(*document.content), c.hidden);
    }
}

} // namespace
