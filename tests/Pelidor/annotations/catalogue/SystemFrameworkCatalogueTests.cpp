/*
 * Checks the built-in lists of framework type names and the matching of diagram nodes against
 * them. The matching runs in two steps: entityNodes reduces nodes to the titles of entities, and
 * usedSystemFrameworks keeps the catalogue names found among those titles, grouped by framework.
 * The text helper turns that map into one line, so a table of cases can compare plain strings.
 * Exact counts, order and spellings are pinned, so an edit to the lists shows up here.
 */
#include "annotations/catalogue/SystemFrameworkCatalogue.h"

#include "annotations/catalogue/SystemFrameworkTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pelidor {
namespace {

// The tests vary only the title and the type; the other arguments are fixed. The identifier is
// derived from the title, so two nodes with the same title also share an identifier.
NodeViewModelPtr node(const std::string& title, NodeType type = NodeType::entity) {
    return NodeViewModel::create(NodeIdentifier{"M/F.swift/" + title}, 0, 0, 0, 0, 100, 100, title,
                                 type, 3);
}

// "AppKit [NSView] | UIKit [UIView]": the frameworks in map order with their names.
std::string text(const SystemFrameworkCatalogue& frameworks) {
    std::string result;
    for (const auto& [framework, names] : frameworks) {
        // The separator goes in front of all but the first framework, so an empty map gives an
        // empty string.
        result += (result.empty() ? "" : " | ") + framework + " [";
        for (std::size_t i = 0; i < names.size(); ++i)
            result += (i ? ", " : "") + names[i];
        result += "]";
    }
    return result;
}

TEST(SystemFrameworkCatalogue, HoldsTheEighteenListsWithoutRepeatedNames) {
    // Rows follow the map's byte order, and the comparison below depends on it. "Core Location"
    // comes before "CoreGraphics" because a space sorts before a letter.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"AppKit", 102},
        {"Combine", 23},
        {"Core Location", 27},
        {"CoreGraphics", 22},
        {"Dispatch", 15},
        {"External Accessory", 12},
        {"Foundation", 136},
        {"MapKit", 35},
        {"MetricKit", 34},
        {"ObjCRuntime", 5},
        {"SpriteKit", 68},
        {"Swift Standard Library", 129},
        {"UIKit", 187},
        {"User Notifications", 16},
        {"Watch Connectivity", 7},
        {"WatchKit", 74},
        {"WebKit", 39},
        {"WidgetKit", 19},
    };
    const auto catalogue = systemFrameworkTypeCatalogue();
    std::vector<std::pair<std::string, std::size_t>> lengths;
    std::set<std::string> names;
    std::size_t total = 0;
    for (const auto& [framework, list] : catalogue) {
        lengths.emplace_back(framework, list.size());
        // One set collects the names of all frameworks, so a name repeated in two different lists
        // is noticed as well as one repeated within a list.
        names.insert(list.begin(), list.end());
        total += list.size();
    }
    EXPECT_EQ(lengths, expected);
    EXPECT_EQ(total, 950u);
    // As many distinct names as entries means that no name is repeated, so a title can match one
    // framework at most.
    EXPECT_EQ(names.size(), 950u);
}

TEST(SystemFrameworkCatalogue, ListsKeepTheirCaseOrderAndQuirks) {
    const auto catalogue = systemFrameworkTypeCatalogue();
    const auto& objc = catalogue.at("ObjCRuntime");
    // The order ignores case: objc_AssociationPolicy stands before ObjCBool and Selector, while a
    // plain byte sort would put it last.
    EXPECT_EQ(objc, (std::vector<std::string>{"NSObject", "NSZone", "objc_AssociationPolicy",
                                              "ObjCBool", "Selector"}));
    EXPECT_EQ(catalogue.at("AppKit").front(), "NSActionCell");
    EXPECT_EQ(catalogue.at("WidgetKit").back(), "WidgetPreviewContext");
    // These are a macro or function, a function and a constant, not types, yet the Foundation list
    // holds them and they match like the rest.
    for (const char* name : {"NSLocalizedString", "NSMakeRect", "NSNotFound"}) {
        SCOPED_TRACE(name);
        const auto& foundation = catalogue.at("Foundation");
        EXPECT_NE(std::find(foundation.begin(), foundation.end(), name), foundation.end());
    }
}

TEST(SystemFrameworkCatalogue, ListsGiveTheirNamesByExactRawValue) {
    const auto& uiKit =
        *std::find_if(systemFrameworkTypes().begin(), systemFrameworkTypes().end(),
                      [](const auto& list) { return list.enumeration == "UIKitTypes"; });
    EXPECT_EQ(uiKit.displayName, "UIKit");
    // The lookup compares the whole text exactly. The list has UIPastboard, so UIPasteboard, a
    // lower-case uiview and a name from another framework all give no value.
    EXPECT_EQ(uiKit.named("UIPastboard"), "UIPastboard");
    EXPECT_EQ(uiKit.named("UIPasteboard"), std::nullopt);
    EXPECT_EQ(uiKit.named("uiview"), std::nullopt);
    EXPECT_EQ(uiKit.named("NSView"), std::nullopt);
}

TEST(SystemFrameworkCatalogue, EntityNodesAreTheTitlesOfEntityNodesOnly) {
    // The input mixes the node types with a repeated title and a null pointer. The null is
    // skipped, while both A nodes stay in input order, since repeats are only dropped in the
    // matching step.
    const std::vector<NodeViewModelPtr> nodes = {node("M", NodeType::module),
                                                 node("A"),
                                                 node("G", NodeType::group),
                                                 node("F.swift", NodeType::sourceFile),
                                                 node("A"),
                                                 nullptr,
                                                 node("B")};
    EXPECT_EQ(entityNodes(nodes), (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_TRUE(entityNodes({}).empty());
}

TEST(SystemFrameworkCatalogue, MatchesWholeExactNamesInCatalogueOrder) {
    struct Case {
        const char* name;
        std::vector<NodeViewModelPtr> nodes;
        // Names inside the brackets follow the catalogue and not the nodes: URL and then Data
        // gives "Data, URL". A framework without a match is left out altogether, so no matches at
        // all gives an empty string.
        const char* expected;
    } cases[] = {
        {"no nodes", {}, ""},
        {"no entity nodes", {node("UIView", NodeType::group)}, ""},
        {"case and unknown names",
         {node("UIView"), node("NSView"), node("View"), node("uiview")},
         "AppKit [NSView] | UIKit [UIView]"},
        {"catalogue order", {node("URL"), node("Data")}, "Foundation [Data, URL]"},
        {"a name once", {node("CGFloat"), node("CGFloat")}, "CoreGraphics [CGFloat]"},
        {"group, module and file nodes",
         {node("NSObject", NodeType::group), node("NSObject", NodeType::module),
          node("NSObject", NodeType::sourceFile)},
         ""},
        {"entity node", {node("NSObject")}, "ObjCRuntime [NSObject]"},
        {"correct spelling", {node("UIPasteboard")}, ""},
        {"catalogue spelling", {node("UIPastboard")}, "UIKit [UIPastboard]"},
        {"no trimming or qualifier",
         {node(" URL"), node("URL "), node("Foundation.URL"), node("Array<Int>")},
         ""},
        {"lower-case first letter",
         {node("objc_AssociationPolicy")},
         "ObjCRuntime [objc_AssociationPolicy]"},
    };
    // Built once and shared by all cases, since matching only reads it.
    const auto catalogue = systemFrameworkTypeCatalogue();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(usedSystemFrameworks(entityNodes(c.nodes), catalogue)), c.expected);
    }
}

TEST(SystemFrameworkCatalogue, MatchesAgainstTheGivenCatalogue) {
    // The list is deliberately out of alphabetical order. The result keeps B before A although the
    // titles come as A, B, which shows that the list's own order is used and nothing is sorted.
    const SystemFrameworkCatalogue own = {{"Mine", {"B", "A"}}, {"Other", {"C"}}};
    // UIView is in the built-in lists but not in this catalogue, so it must not appear. Other has
    // no matching title and is left out.
    EXPECT_EQ(text(usedSystemFrameworks({"A", "B", "UIView"}, own)), "Mine [B, A]");
}

} // namespace
} // namespace pelidor
