// Every stored input the tests hold, documents and the fuzz corpus alike: what reads writes, reads
// back to the same records and writes the same text again, no larger than a small factor of
// what was read.
#include "content/AnalysisContent.h"
#include "content/OutlineViewModel.h"
#include "graph/model/GraphViewModel.h"
#include "metrics/records/InformationViewModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace pelidor;

namespace {

// Binary mode keeps the bytes as they are stored, so the size limit in roundTripWith is measured
// against the real length of the input. A file that cannot be opened gives an empty text, not an
// error.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks at the folder itself and not at its subfolders, and throws when the folder does not exist.
// The extension is compared with its dot, as path::extension() returns it; without one, every
// regular file is taken.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           const std::string& extension = {}) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // directory_iterator promises no order, so the paths are sorted to give the same sequence on
    // every run.
    std::sort(files.begin(), files.end());
    return files;
}

// The records as a text of their own, not through the JSON writer, so that the writer cannot
// drop what the reader took without the comparison seeing it.
std::string outlineText(const OutlineViewModel& outline) {
    std::string text;
    // Writes path, type, number of children and, if there is one, the stored parent path after
    // "^". A childless sourcefile at App/A.swift with the parent path App gives "App/A.swift
    // sourcefile 0 ^App". The highlight is not part of the line, so a difference in it goes
    // unnoticed here.
    const auto element = [&](const OutlineElement& e) {
        text += e.path() + " " + std::string(rawValue(e.type)) + " " +
                std::to_string(e.children.size()) +
                (e.parentNodeIdentifier ? " ^" + e.parentNodeIdentifier->fullPath : "") + "\n";
    };
    for (const auto& e : outline.elementsAsList)
        element(*e);
    // An element that stands both in the list and under a framework gets a line in each section,
    // so its place in either one is compared.
    for (const auto& [framework, elements] : outline.elementsMovedToFramework) {
        text += "moved to " + framework + "\n";
        for (const auto& e : elements)
            element(*e);
    }
    return text;
}

// The size checks are ASSERTs because the loops index both lists with one counter. An ASSERT
// leaves only this function, so expectSameContent still goes on to its later checks. Entries of
// nodesAsList are compared whole, entries of nodes by id and order only.
void expectSameGraph(const GraphViewModel& a, const GraphViewModel& b) {
    ASSERT_EQ(a.nodesAsList.size(), b.nodesAsList.size());
    for (std::size_t i = 0; i < a.nodesAsList.size(); ++i)
        EXPECT_TRUE(*a.nodesAsList[i] == *b.nodesAsList[i]) << a.nodesAsList[i]->id.fullPath;
    ASSERT_EQ(a.nodes.size(), b.nodes.size());
    for (std::size_t i = 0; i < a.nodes.size(); ++i)
        EXPECT_EQ(a.nodes[i]->id, b.nodes[i]->id);
    EXPECT_EQ(a.edges, b.edges);
}

void expectSameContent(const AnalysisContent& a, const AnalysisContent& b) {
    EXPECT_EQ(a.projectPath(), b.projectPath());
    EXPECT_EQ(a.targetName(), b.targetName());
    EXPECT_EQ(a.sourcePath(), b.sourcePath());
    EXPECT_EQ(a.mock(), b.mock());
    // Negation turns each side into "is absent", so the check passes when both models are there or
    // both are missing. It has to be an ASSERT: the block below looks at a alone and then
    // dereferences b as well.
    ASSERT_EQ(!a.projectStructureViewModel, !b.projectStructureViewModel);
    if (a.projectStructureViewModel) {
        EXPECT_EQ(outlineText(*a.projectStructureViewModel),
                  outlineText(*b.projectStructureViewModel));
    }
    ASSERT_EQ(!a.graphViewModel, !b.graphViewModel);
    if (a.graphViewModel) {
        expectSameGraph(*a.graphViewModel, *b.graphViewModel);
    }
    ASSERT_EQ(!a.informationViewModel, !b.informationViewModel);
    if (a.informationViewModel) {
        EXPECT_TRUE(*a.informationViewModel == *b.informationViewModel);
    }
    ASSERT_EQ(a.tags.size(), b.tags.size());
    for (std::size_t i = 0; i < a.tags.size(); ++i) {
        const Tag& x = *a.tags[i];
        const Tag& y = *b.tags[i];
        EXPECT_EQ(std::tie(x.title, x.isVisible, x.isOpen, x.taggedElements, x.isEditable,
                           x.createdByFramework),
                  std::tie(y.title, y.isVisible, y.isOpen, y.taggedElements, y.isEditable,
                           y.createdByFramework));
    }
    ASSERT_EQ(a.frameworks.size(), b.frameworks.size());
    for (std::size_t i = 0; i < a.frameworks.size(); ++i)
        EXPECT_TRUE(*a.frameworks[i] == *b.frameworks[i]);
    ASSERT_EQ(a.history.size(), b.history.size());
    for (std::size_t i = 0; i < a.history.size(); ++i) {
        EXPECT_TRUE(*a.history[i] == *b.history[i]);
        // The flag is checked apart from the entry's own ==, so a change in it is reported
        // whatever that operator covers.
        EXPECT_EQ(a.history[i]->isUndone, b.history[i]->isUndone);
    }
}

// Reads `text` (false when the reader refuses it), writes what was read, reads that again and
// compares the records, then writes once more.
template <typename T> const T& deref(const T& value) {
    return value;
}
// For a shared_ptr this overload is the more specialized one and wins; anything else comes back
// unchanged. That lets roundTripWith serve readers that return a record and readers that return a
// pointer to one.
template <typename T> const T& deref(const std::shared_ptr<T>& value) {
    return *value;
}

// Returns whether the input was read, not whether the round trip held: a failed write or second
// read is recorded by EXPECT and still returns true. ASSERT cannot be used here, since it needs a
// function returning void, hence the early returns before each value() call.
template <typename Read, typename Write, typename Same>
bool roundTripWith(const std::string& text, Read read, Write write, Same same) {
    auto first = read(text);
    if (!first.ok())
        return false;
    auto written = write(deref(first.value()));
    // The streamed part is evaluated only when the expectation fails, so error() is not called on
    // a success.
    EXPECT_TRUE(written.ok()) << written.error().description();
    if (!written.ok())
        return true;
    // Earlier versions wrote outlines with every entry repeated: a document is at most its size
    // again, plus the keys a minimal input leaves out.
    EXPECT_LE(written.value().size(), 2 * text.size() + 512);
    auto second = read(written.value());
    EXPECT_TRUE(second.ok()) << second.error().description();
    if (!second.ok())
        return true;
    same(deref(first.value()), deref(second.value()));
    auto again = write(deref(second.value()));
    EXPECT_TRUE(again.ok());
    if (again.ok()) {
        EXPECT_EQ(again.value(), written.value()) << "the second write differs from the first";
    }
    return true;
}

TEST(DocumentRoundTrip, EveryStoredInputThatReadsWritesTheSameRecordsAndTextAgain) {
    const std::filesystem::path source = PELIDOR_SOURCE_DIR;
    const std::filesystem::path corpus = source / "tests/fuzz/corpus";
    std::vector<std::filesystem::path> documents = filesIn(source / "tests/fixtures", ".pelidor");
    for (const char* folder : {"content_document", "views_graph_render"}) {
        const auto files = filesIn(corpus / folder);
        documents.insert(documents.end(), files.begin(), files.end());
    }
    // The documents the tests keep as fixtures open as they are.
    for (const auto& file : filesIn(source / "tests/fixtures", ".pelidor")) {
        SCOPED_TRACE(file.filename().string());
        const auto read = AnalysisContent::fromJsonText(fileText(file));
        EXPECT_TRUE(read.ok()) << read.error().description();
    }
    const auto readContent = [](const std::string& text) {
        return AnalysisContent::fromJsonText(text);
    };
    const auto writeContent = [](const AnalysisContent& c) { return c.toJsonText(); };
    const auto readOutline = [](const std::string& text) {
        return OutlineViewModel::fromJsonText(text);
    };
    const auto writeOutline = [](const OutlineViewModel& o) { return o.toJsonText(); };
    const auto sameOutline = [](const OutlineViewModel& a, const OutlineViewModel& b) {
        EXPECT_EQ(outlineText(a), outlineText(b));
    };
    const auto readGraph = [](const std::string& text) {
        auto graph = GraphViewModel::fromJsonText(text);
        using Result = ordalis::Result<std::shared_ptr<GraphViewModel>, ordalis::JsonError>;
        // Both returns must have the same type for the lambda's return type to be deduced, so the
        // error is wrapped in Result too.
        if (!graph.ok())
            return Result(graph.error());
        return Result(std::make_shared<GraphViewModel>(std::move(graph).value()));
    };
    const auto writeGraph = [](const GraphViewModel& g) { return g.toJsonText(); };
    const auto readInformation = [](const std::string& text) {
        return InformationViewModel::fromJsonText(text);
    };
    const auto writeInformation = [](const auto& i) { return deref(i).toJsonText(); };
    const auto sameInformation = [](const auto& a, const auto& b) {
        EXPECT_TRUE(deref(a) == deref(b));
    };

    // Each roundTripWith call has its own reader, writer and comparison types; std::function hides
    // them so that the four forms fit one array. The lambdas capture by reference and are called
    // while those locals still exist.
    const struct Case {
        const char* form;
        std::vector<std::filesystem::path> files;
        std::function<bool(const std::string&)> roundTrip;
    } cases[] = {
        {"document", documents,
         [&](const std::string& text) {
             return roundTripWith(text, readContent, writeContent, expectSameContent);
         }},
        {"outline", filesIn(corpus / "content_outline_json"),
         [&](const std::string& text) {
             return roundTripWith(text, readOutline, writeOutline, sameOutline);
         }},
        {"graph", filesIn(corpus / "graph_json"),
         [&](const std::string& text) {
             return roundTripWith(text, readGraph, writeGraph, expectSameGraph);
         }},
        {"information", filesIn(corpus / "metrics_json"),
         [&](const std::string& text) {
             return roundTripWith(text, readInformation, writeInformation, sameInformation);
         }},
    };
    for (const Case& c : cases) {
        // The two traces add the form and the file name to any failure reported inside the shared
        // helpers, which know neither.
        SCOPED_TRACE(c.form);
        std::size_t read = 0;
        for (const auto& file : c.files) {
            SCOPED_TRACE(file.filename().string());
            if (c.roundTrip(fileText(file)))
                ++read;
        }
        // Each form has inputs that read, or the comparison would pass on nothing.
        EXPECT_GT(read, 0u);
    }
}

} // namespace
