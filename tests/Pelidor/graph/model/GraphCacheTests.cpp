/*
 * Checks the lookup tables built over a finished graph: nodes by identifier, and edges by their
 * source and by their destination. The node table covers nested nodes as well as listed ones and
 * lets a later node replace an earlier one with the same identifier. The edge tables keep every
 * edge under its key, and a flag chooses between full path and last name as that key.
 */
#include "graph/model/EdgeCacheService.h"
#include "graph/model/NodeCacheService.h"

#include "Pelidor/graph/model/GraphTestNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace pelidor;
using pelidor::testing::makeNode;

namespace {

EdgeViewModel edge(const char* source, const char* destination) {
    return EdgeViewModel{{source}, {destination}, {source}, {destination}};
}

// "key: source>destination ..." for each key in sorted order.
std::string dump(const EdgeCache::Table& table) {
    // Keys are sorted but the edges under a key are left in stored order, so the expected text
    // also checks that they keep the order of the input.
    std::vector<std::string> lines;
    for (const auto& [key, edges] : table) {
        std::string line = key + ":";
        for (const auto& e : edges)
            line += " " + e.sourceNodeID.fullPath + ">" + e.destinationNodeID.fullPath;
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(NodeCacheService, TableHoldsEveryNodeAndTheLaterOfEqualIds) {
    EXPECT_TRUE(NodeCacheService().buildCache({}).empty());

    auto a = makeNode("A"), b = makeNode("B"), shared = makeNode("A/S");
    auto duplicateInA = makeNode("X"), duplicateRoot = makeNode("X");
    a->addSubNode(shared);
    a->addSubNode(duplicateInA);
    // `shared` also stands in the list itself: the table holds that same object either way.
    const NodeCache cache = NodeCacheService().buildCache({a, shared, duplicateRoot, b});
    // The walk meets six entries, but A/S is met twice and two nodes share the identifier X, which
    // leaves A, A/S, X and B.
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.at(NodeIdentifier{"A/S"}), shared);
    EXPECT_EQ(cache.at(NodeIdentifier{"X"}), duplicateRoot) << "met later in the walk";
    // With the root X listed first, the one inside A is met later and wins, so the winner depends
    // on order and not on depth.
    EXPECT_EQ(NodeCacheService().buildCache({duplicateRoot, a}).at(NodeIdentifier{"X"}),
              duplicateInA);
}

TEST(EdgeCacheService, KeysByFullPathOrByName) {
    EXPECT_TRUE(EdgeCacheService().buildCache({}, true)->sourceCache.empty());
    EXPECT_TRUE(EdgeCacheService().buildCache({}, false)->destinationCache.empty());

    const std::vector<EdgeViewModel> edges = {edge("A/Utils", "B/Core"), edge("B/Utils", "A/Utils"),
                                              edge("M/Self", "M/Self"), edge("C/Trail/", "/")};
    const auto byPath = EdgeCacheService().buildCache(edges, false);
    EXPECT_EQ(dump(byPath->sourceCache), "A/Utils: A/Utils>B/Core\n"
                                         "B/Utils: B/Utils>A/Utils\n"
                                         "C/Trail/: C/Trail/>/\n"
                                         "M/Self: M/Self>M/Self\n");
    // By name, A/Utils and B/Utils fall under one key. A trailing slash is ignored, so C/Trail/ is
    // filed under Trail, while "/" has no name part and its edge is kept under an empty key.
    const auto byName = EdgeCacheService().buildCache(edges, true);
    EXPECT_EQ(dump(byName->sourceCache), "Self: M/Self>M/Self\n"
                                         "Trail: C/Trail/>/\n"
                                         "Utils: A/Utils>B/Core B/Utils>A/Utils\n");
    EXPECT_EQ(dump(byName->destinationCache), ": C/Trail/>/\n"
                                              "Core: A/Utils>B/Core\n"
                                              "Self: M/Self>M/Self\n"
                                              "Utils: B/Utils>A/Utils\n");
}
