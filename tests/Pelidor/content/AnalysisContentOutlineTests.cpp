/*
 * Checks that a document's outline comes back from JSON as one set of objects, which the tree, the
 * flat list and the framework entries share instead of each holding copies. A small tree is built
 * by hand, sent through text and back, and then compared by pointer for identity and by joined
 * paths for order. The list read back holds the top elements, then the rest of the tree, then the
 * framework entries. The last test ties the depth that can be written to the depth that can be
 * read.
 */
#include "content/AnalysisContent.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pelidor;
using Json = nlohmann::json;

namespace {

// Returns the new child, so calls can be nested to build a branch from the top down, as for
// "B.swift" and "E3" below.
OutlineElementPtr add(const OutlineElementPtr& parent, const std::string& name,
                      ProjectStructureType type) {
    auto element = OutlineElement::create(name, type);
    OutlineElement::addChild(parent, element);
    return element;
}

// App/Sources/{A.swift: E1 E2, B.swift: E3}, Lib; E1 taken into framework "F" as the
// project-structure service does (out of the tree, still in the list), and an entry of framework
// "G" whose parent path names nothing.
std::shared_ptr<AnalysisContent> contentWithOutline() {
    auto app = OutlineElement::create("App", ProjectStructureType::module);
    auto sources = add(app, "Sources", ProjectStructureType::group);
    auto a = add(sources, "A.swift", ProjectStructureType::sourcefile);
    auto e1 = add(a, "E1", ProjectStructureType::entity);
    add(a, "E2", ProjectStructureType::entity);
    add(add(sources, "B.swift", ProjectStructureType::sourcefile), "E3",
        ProjectStructureType::entity);
    // The view model is made while E1 still hangs under A.swift. The erase that follows takes E1
    // out of the children only.
    auto outline = std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{
        app, OutlineElement::create("Lib", ProjectStructureType::module)});
    std::erase(a->children, e1);
    outline->elementsMovedToFramework["F"] = {e1};
    auto ghost = OutlineElement::create("Ghost", ProjectStructureType::entity);
    // No element has this path, so after reading the entry must be kept but have no parent.
    ghost->parentNodeIdentifier = NodeIdentifier{"Nowhere/X.swift"};
    outline->elementsMovedToFramework["G"] = {ghost};
    auto content = std::make_shared<AnalysisContent>("/p/App.xcodeproj", "App");
    content->projectStructureViewModel = outline;
    return content;
}

// Gives null both when reading fails, which is recorded here, and when the document has no
// outline. Callers therefore have to check the pointer before using it.
std::shared_ptr<OutlineViewModel> reopened(const AnalysisContent& content) {
    const auto back = AnalysisContent::fromJsonText(content.toJsonText().value());
    EXPECT_TRUE(back.ok()) << back.error().description();
    return back.ok() ? back.value()->projectStructureViewModel : nullptr;
}

// One string shows both the members and their order, and none of the names used here contains a
// space.
std::string paths(const std::vector<OutlineElementPtr>& elements) {
    std::string text;
    for (const auto& element : elements)
        text += (text.empty() ? "" : " ") + element->path();
    return text;
}

TEST(AnalysisContentOutlineTests, ReadListSharesTheTreeAndKeepsFrameworkEntries) {
    const auto outline = reopened(*contentWithOutline());
    ASSERT_TRUE(outline);
    const auto& list = outline->elementsAsList;
    // Rebuilds the expected order from the tree itself; flatten leaves out the elements it is
    // given, so they are put in first.
    std::vector<OutlineElementPtr> tree = outline->elements;
    for (const auto& element : OutlineViewModel::flatten(outline->elements))
        tree.push_back(element);
    // Two top elements and five below them make 7, and the two framework entries bring the list to
    // 9.
    ASSERT_EQ(list.size(), tree.size() + 2);
    // These are pointers, so equality means the same object and not merely the same path.
    for (std::size_t i = 0; i < tree.size(); ++i)
        EXPECT_EQ(list[i], tree[i]) << i;
    // Breadth first: both source files come before the entities under either of them. E1 keeps its
    // full path although A.swift no longer lists it as a child.
    EXPECT_EQ(paths(list), "App Lib App/Sources App/Sources/A.swift App/Sources/B.swift "
                           "App/Sources/A.swift/E2 App/Sources/B.swift/E3 "
                           "App/Sources/A.swift/E1 Ghost");

    // Highlighting a list entry shows in the tree.
    list[3]->highlighted = true;
    // Entry 3 is App/Sources/A.swift, reached here through the tree.
    EXPECT_TRUE(outline->elements[0]->children[0]->children[0]->highlighted);

    // The framework entries are the list's objects, linked to the tree's source file.
    const auto& moved = outline->elementsMovedToFramework.at("F");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(list[list.size() - 2], moved[0]);
    // The link goes one way: E1 knows its source file, but is not among that file's children.
    EXPECT_EQ(moved[0]->parent.lock(), outline->elements[0]->children[0]->children[0]);
    EXPECT_EQ(outline->elementsMovedToFramework.at("G")[0], list.back());
    EXPECT_FALSE(list.back()->parent.lock());
}

// An outline without its stored list is refused, at the path of the outline, while a null in place
// of the whole outline reads as a document that has none.
TEST(AnalysisContentOutlineTests, StoredListIsStillRequired) {
    Json json = Json::parse(contentWithOutline()->toJsonText().value());
    json["projectStructureViewModel"].erase("elementsAsList");
    const auto back = AnalysisContent::fromJsonText(json.dump());
    ASSERT_FALSE(back.ok());
    EXPECT_EQ(back.error().codingPath, "projectStructureViewModel");
    json["projectStructureViewModel"] = nullptr;
    const auto none = AnalysisContent::fromJsonText(json.dump());
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.value()->projectStructureViewModel);
}

// A document holds its outline two JSON levels per element deep, below the document's own
// levels: the deepest outline that can be written must open again.
TEST(AnalysisContentOutlineTests, EveryWrittenOutlineDepthReadsBack) {
    // At two JSON levels per element, 130 elements already take 260 levels and 200 take 400,
    // before the document's own are added.
    for (const std::size_t depth :
         {std::size_t(1), std::size_t(130), std::size_t(200), OutlineViewModel::maxNestingDepth}) {
        SCOPED_TRACE(depth);
        auto root = OutlineElement::create("App", ProjectStructureType::module);
        auto deepest = root;
        // Starts at 1 because the root is the first element, so a depth of 1 adds no children.
        for (std::size_t level = 1; level < depth; ++level)
            deepest = add(deepest, "G" + std::to_string(level), ProjectStructureType::group);
        auto content = std::make_shared<AnalysisContent>("/p/App.xcodeproj", "App");
        content->projectStructureViewModel =
            std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{root});
        const auto text = content->toJsonText();
        ASSERT_TRUE(text.ok()) << text.error().description();
        const auto back = AnalysisContent::fromJsonText(text.value());
        ASSERT_TRUE(back.ok()) << back.error().description();
        const auto& outline = back.value()->projectStructureViewModel;
        ASSERT_TRUE(outline);
        // Each level holds a single element, so the list is as long as the chain is deep and its
        // last entry is the deepest one.
        ASSERT_EQ(outline->elementsAsList.size(), depth);
        EXPECT_EQ(outline->elementsAsList.back()->path().size(), deepest->path().size());
    }
    // One element more is refused on writing, so nothing unreadable is ever saved.
    auto root = OutlineElement::create("App", ProjectStructureType::module);
    auto deepest = root;
    // The bound is included here, unlike in the loop above: the root and maxNestingDepth
    // descendants make one element too many.
    for (std::size_t level = 1; level <= OutlineViewModel::maxNestingDepth; ++level)
        deepest = add(deepest, "G", ProjectStructureType::group);
    auto content = std::make_shared<AnalysisContent>("/p/App.xcodeproj", "App");
    content->projectStructureViewModel =
        std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{root});
    EXPECT_FALSE(content->toJsonText().ok());
}

} // namespace
