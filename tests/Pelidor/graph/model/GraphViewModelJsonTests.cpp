/*
 * Runs the JSON reader and writer of the graph model against each other and against damaged
 * documents. Helpers write single valid nodes and join them by hand, so a document can hold a
 * parent id, padding or list that a sound graph would not. Some tests look at the graph that was
 * read: its list order, parent links and shared objects. The others expect a refusal and compare
 * the kind of error and its coding path, which names the place in the document. Several of them
 * are driven by tables of cases, where one failed ASSERT ends the whole test.
 */
#include "graph/model/GraphViewModel.h"

#include "Pelidor/graph/model/GraphTestNodes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

using namespace pelidor;
using ordalis::JsonError;
using pelidor::testing::ids;
using pelidor::testing::makeNode;

namespace {

// The JSON of a node with the given parent id (none when `parent` is null).
nlohmann::json nodeJson(const std::string& path, const char* parent,
                        NodeType type = NodeType::group) {
    // Just the parent id is set, without addSubNode, so the name may be that of a missing node or
    // of the node itself. The writer of a single node accepts this; it takes the reader of a whole
    // graph to judge the link.
    auto node = makeNode(path, type);
    if (parent)
        node->parentNodeIdentifier = NodeIdentifier{parent};
    return node->toJson().value();
}

// Nothing ties `rootIds` to `nodes`: tests pass unknown root ids, or none at all, on purpose. The
// list keeps the order given, which decides the indices in the expected coding paths.
nlohmann::json graphJson(std::vector<nlohmann::json> nodes, std::vector<std::string> rootIds) {
    nlohmann::json idArray = nlohmann::json::array();
    // A braced list of pairs that start with a string becomes a JSON object, so each root id is
    // written as {"fullPath": id}.
    for (const auto& id : rootIds)
        idArray.push_back({{"fullPath", id}});
    return {
        {"nodeIdentifier", idArray}, {"nodesAsList", nodes}, {"edges", nlohmann::json::array()}};
}

// A chain of `length` groups, each the parent of the next.
nlohmann::json chainJson(std::size_t length) {
    // A length of 3 gives N0, N0/N1 and N0/N1/N2, each listed after its parent. The first node is
    // added before the loop, so `length` must be at least 1. The hierarchyLevel stays at 1
    // throughout, so a long chain tests the depth of the parent links and not the range of the
    // level.
    std::vector<nlohmann::json> nodes;
    std::string path = "N0";
    nodes.push_back(nodeJson(path, nullptr));
    for (std::size_t i = 1; i < length; ++i) {
        // The copy has to be taken before `path` grows in place, or the node would name itself as
        // its parent.
        const std::string parent = path;
        path += "/N" + std::to_string(i);
        nodes.push_back(nodeJson(path, parent.c_str()));
    }
    return graphJson(nodes, {"N0"});
}

// A node whose padding trigger has a padding, `depth` paddings in all.
nlohmann::json nestedPaddingJson(std::size_t depth) {
    // Built from the inside out: each turn makes the node so far the trigger of a new outer node.
    // Depth 0 gives a plain node, and depth 2 gives T, whose trigger T has a trigger T. Just the
    // outermost one enters nodesAsList, so the repeated id "T" is no duplicate there.
    nlohmann::json node = nodeJson("T", nullptr);
    for (std::size_t i = 0; i < depth; ++i) {
        nlohmann::json outer = nodeJson("T", nullptr);
        outer["additionalLeftPadding"] = {{"padding", 1.0}, {"trigger", node}, {"side", "left"}};
        node = outer;
    }
    return graphJson({node}, {"T"});
}

// Goes through text, so number formatting and parsing are covered as well as the mapping of keys.
// The fatal ASSERT macros need a function that returns void, so failures are recorded with EXPECT
// here.
GraphViewModel roundTrip(const GraphViewModel& graph) {
    auto text = graph.toJsonText();
    EXPECT_TRUE(text.ok()) << text.error().description();
    auto read = GraphViewModel::fromJsonText(text.value());
    EXPECT_TRUE(read.ok()) << read.error().description();
    return std::move(read).value();
}

} // namespace

TEST(GraphViewModelJson, RoundTripRelinksTheTreesInListOrder) {
    auto m = makeNode("M", NodeType::module), n = makeNode("N", NodeType::module);
    auto g = makeNode("M/G"), f = makeNode("M/G/F.swift", NodeType::sourceFile);
    auto e1 = makeNode("M/G/F.swift/E1", NodeType::entity);
    auto e2 = makeNode("M/G/F.swift/E2", NodeType::entity);
    m->addSubNode(g);
    g->addSubNode(f);
    f->addSubNode(e1);
    f->addSubNode(e2);
    m->opened = true;
    // Values other than the defaults, so that a field lost on the way shows up in the comparison
    // below. The node is also the trigger of the file's padding, so the same values are written a
    // second time there.
    e2->xDiff = -30.5;
    e2->yLayer = 3;
    f->additionalLeftPadding =
        std::make_shared<AdditionalPadding>(30.5, e2, AdditionalPadding::PaddingSide::left);
    // The constructor puts the roots first and then their descendants: M, N, M/G, M/G/F.swift, E1,
    // E2. The file is therefore at index 3 and the entities are at 4 and 5, which the swap and the
    // checks below rely on.
    GraphViewModel graph({m, n}, {EdgeViewModel{{"M/G/F.swift/E1"}, {"N"}, {"M/G"}, {"M"}}});
    // Another order than that of the list, and with a node that is not a root. The document stores
    // ids for this member, and the reader picks the matching nodes in list order.
    graph.nodes = {n, g, m};
    // Sub-nodes follow the flat list, not the order they had.
    std::swap(graph.nodesAsList[4], graph.nodesAsList[5]);

    const GraphViewModel read = roundTrip(graph);
    EXPECT_EQ(ids(read.nodes), "M N M/G") << "ids of nodes, in the order of nodesAsList";
    EXPECT_EQ(ids(read.nodesAsList), "M N M/G M/G/F.swift M/G/F.swift/E2 M/G/F.swift/E1");
    ASSERT_EQ(read.nodesAsList.size(), graph.nodesAsList.size());
    // Index 3 is the file. Its sub-nodes are not written; the reader rebuilds them from the parent
    // ids, so the swapped entities come back as E2, E1.
    const auto& file = read.nodesAsList[3];
    EXPECT_EQ(ids(file->subNodes), "M/G/F.swift/E2 M/G/F.swift/E1");
    EXPECT_EQ(file->parentViewModel.lock(), read.nodesAsList[2]);
    EXPECT_EQ(read.nodes[2], read.nodesAsList[2]) << "nodes and nodesAsList share objects";
    ASSERT_TRUE(file->additionalLeftPadding);
    // Index 4 is E2, the node with the trigger's id. The trigger is written out in full inside the
    // padding and read as a separate node, so later changes to one do not reach the other.
    EXPECT_NE(file->additionalLeftPadding->trigger, read.nodesAsList[4])
        << "a trigger read is an object of its own";
    EXPECT_TRUE(file->additionalLeftPadding->trigger->subNodes.empty());
    // Node equality takes the order of sub-node ids into account, so the file is the one node that
    // must differ from its original.
    for (std::size_t i = 0; i < read.nodesAsList.size(); ++i) {
        SCOPED_TRACE(read.nodesAsList[i]->id.fullPath);
        if (i != 3) { // the file's sub-nodes are now in another order
            EXPECT_EQ(*read.nodesAsList[i], *graph.nodesAsList[i]);
        }
    }
    EXPECT_EQ(read.edges, graph.edges);
}

TEST(GraphViewModelJson, WritesAbsentOptionalsAsNullAndOnlyTheListedKeys) {
    auto node = makeNode("M", NodeType::module);
    const nlohmann::json json = node->toJson().value();
    EXPECT_TRUE(json.at("parentNodeIdentifier").is_null());
    EXPECT_TRUE(json.at("additionalLeftPadding").is_null());
    std::string keys;
    // The default JSON object keeps its keys sorted, so the joined text has a fixed order. The
    // expected text has no subNodes key: the tree is carried by parentNodeIdentifier alone, and a
    // new key in the format has to be added here.
    for (const auto& item : json.items())
        keys += item.key() + " ";
    EXPECT_EQ(keys, "additionalLeftPadding height hierarchyLevel id isHidden isMovedToFramework "
                    "opened parentNodeIdentifier title type width xColumn xDiff xPosition yDiff "
                    "yLayer yPosition ");
    EXPECT_EQ(json.at("type"), "module");
    EXPECT_EQ(GraphViewModel().toJson().value().dump(),
              R"({"edges":[],"nodeIdentifier":[],"nodesAsList":[]})");
}

TEST(GraphViewModelJson, ParentLinksOfTheEdgeCases) {
    nlohmann::json missingParent = nodeJson("B", nullptr);
    // A missing key must read like the null that the writer puts there.
    missingParent.erase("parentNodeIdentifier");
    nlohmann::json withSubNodes = nodeJson("A/C", "A");
    // The number 42 is no node, so the document could not be read if this key were decoded.
    withSubNodes["subNodes"] = nlohmann::json::array({42});
    // The list is A, X, B, A/D, A/C, X/Y, at indices 0 to 5. The root ids are given in another
    // order and include one that matches no node.
    const nlohmann::json doc =
        graphJson({nodeJson("A", nullptr), nodeJson("X", nullptr), missingParent,
                   nodeJson("A/D", "Nowhere"), withSubNodes, nodeJson("X/Y", "X")},
                  {"A", "B", "X", "Unknown"});

    const auto read = GraphViewModel::fromJson(doc);
    ASSERT_TRUE(read.ok()) << read.error().description();
    const auto& list = read->nodesAsList;
    EXPECT_EQ(ids(read->nodes), "A X B") << "in list order; unknown ids are left out";
    EXPECT_FALSE(list[0]->parentNodeIdentifier.has_value());
    EXPECT_FALSE(list[2]->parentNodeIdentifier.has_value()) << "missing key";
    // An unknown parent is no error: its id is kept while the link stays empty.
    EXPECT_EQ(list[3]->parentNodeIdentifier->fullPath, "Nowhere");
    EXPECT_TRUE(list[3]->parentViewModel.expired());
    // A/D is not among A's sub-nodes although its path begins with A, because links follow
    // parentNodeIdentifier and not the path.
    EXPECT_EQ(ids(list[0]->subNodes), "A/C") << "extra keys such as subNodes are ignored";
    EXPECT_EQ(ids(list[1]->subNodes), "X/Y");
}

TEST(GraphViewModelJson, RefusesHostileDocumentsWithAnErrorNamingThePlace) {
    nlohmann::json infinite = graphJson({nodeJson("A", nullptr)}, {"A"});
    // dump() would write infinity as null and lose the fault, so this document is passed as a
    // value.
    infinite["nodesAsList"][0]["width"] = std::numeric_limits<double>::infinity();
    std::string overflowing = graphJson({nodeJson("A", nullptr)}, {"A"}).dump();
    // The replaced text is 13 characters long, and it depends on the width of 100 being dumped as
    // 100.0. The number 1e999 is valid JSON syntax but lies beyond the largest double.
    overflowing.replace(overflowing.find("\"width\":100.0"), 13, "\"width\":1e999");
    nlohmann::json badType = graphJson({nodeJson("A", nullptr)}, {});
    // The type names are case-sensitive: they are written in lower case, as in "module", so the
    // capital letter puts this one outside the set.
    badType["nodesAsList"][0]["type"] = "Entity";
    nlohmann::json textColumn = graphJson({nodeJson("A", nullptr)}, {});
    // Text holding a digit is not converted to an integer.
    textColumn["nodesAsList"][0]["xColumn"] = "1";
    nlohmann::json noTitle = graphJson({nodeJson("A", nullptr)}, {});
    noTitle["nodesAsList"][0].erase("title");
    nlohmann::json noEdges = graphJson({}, {});
    noEdges.erase("edges");

    // A document is given as JSON text, or as an already parsed value when the text cannot
    // hold the fault (an infinite number).
    struct Case {
        const char* name;
        // Index 0 is text for fromJsonText, index 1 a value for fromJson. Literals are wrapped in
        // std::string because a bare one converts to both alternatives.
        std::variant<std::string, nlohmann::json> document;
        JsonError::Kind kind;
        // Compared as a prefix of the actual coding path, so an empty string leaves the path
        // unchecked. The index 256 of the deep chain is written out while the chain's length comes
        // from maxNestingDepth, so the two must be changed together. For a cycle the expected
        // place is the first node in list order that lies on it: index 1 when an unrelated root
        // comes before.
        const char* path;
    } cases[] = {
        {"node naming itself as parent", graphJson({nodeJson("A", "A")}, {}).dump(),
         JsonError::Kind::dataCorrupted, "nodesAsList[0].parentNodeIdentifier"},
        {"two nodes naming each other",
         graphJson({nodeJson("R", nullptr), nodeJson("A", "B"), nodeJson("B", "A")}, {}).dump(),
         JsonError::Kind::dataCorrupted, "nodesAsList[1].parentNodeIdentifier"},
        {"a cycle through a duplicate id",
         graphJson({nodeJson("A", "B"), nodeJson("B", "A"), nodeJson("C", "B")}, {}).dump(),
         JsonError::Kind::dataCorrupted, "nodesAsList[0].parentNodeIdentifier"},
        {"two nodes of one id",
         graphJson({nodeJson("A", nullptr), nodeJson("B", nullptr), nodeJson("A", nullptr)}, {})
             .dump(),
         JsonError::Kind::dataCorrupted, "nodesAsList[2].id"},
        {"one id in two Unicode forms",
         graphJson({nodeJson("Caf\u00e9", nullptr), nodeJson("Cafe\u0301", nullptr)}, {}).dump(),
         JsonError::Kind::dataCorrupted, "nodesAsList[1].id"},
        {"entity as parent",
         graphJson({nodeJson("E", nullptr, NodeType::entity), nodeJson("E/X", "E")}, {}).dump(),
         JsonError::Kind::dataCorrupted, "nodesAsList[1].parentNodeIdentifier"},
        {"parent links nested too deep", chainJson(GraphViewModel::maxNestingDepth + 1).dump(),
         JsonError::Kind::dataCorrupted, "nodesAsList[256]"},
        {"padding triggers nested too deep",
         nestedPaddingJson(AdditionalPadding::maxTriggerDepth + 1).dump(),
         JsonError::Kind::dataCorrupted,
         "nodesAsList[0].additionalLeftPadding.trigger.additionalLeftPadding"},
        {"number that is not finite", infinite, JsonError::Kind::dataCorrupted,
         "nodesAsList[0].width"},
        {"number too large for a double", overflowing, JsonError::Kind::dataCorrupted, ""},
        {"JSON nested too deep", std::string(100000, '[') + std::string(100000, ']'),
         JsonError::Kind::dataCorrupted, ""},
        {"node type outside its set", badType.dump(), JsonError::Kind::dataCorrupted,
         "nodesAsList[0].type"},
        {"string for an integer", textColumn.dump(), JsonError::Kind::typeMismatch,
         "nodesAsList[0].xColumn"},
        {"missing title", noTitle.dump(), JsonError::Kind::keyNotFound, "nodesAsList[0]"},
        {"missing edges", noEdges.dump(), JsonError::Kind::keyNotFound, ""},
        {"not an object", std::string("[]"), JsonError::Kind::typeMismatch, ""},
        {"not JSON", std::string("{\"nodeIdentifier\":"), JsonError::Kind::dataCorrupted, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = c.document.index() == 0
                              ? GraphViewModel::fromJsonText(std::get<0>(c.document))
                              : GraphViewModel::fromJson(std::get<1>(c.document));
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, c.kind) << read.error().description();
        // substr clips at the end of a shorter path, so a path that is too short compares unequal
        // instead of throwing.
        EXPECT_EQ(read.error().codingPath.substr(0, std::string(c.path).size()), c.path)
            << read.error().description();
    }
    // The message must also quote the repeated id, since the coding path gives just its position
    // in the list.
    const auto repeated = GraphViewModel::fromJson(
        graphJson({nodeJson("M/G", nullptr), nodeJson("M/G", nullptr)}, {}));
    ASSERT_FALSE(repeated.ok());
    EXPECT_NE(repeated.error().description().find("node id \"M/G\" is given twice"),
              std::string::npos)
        << repeated.error().description();
}

// The second argument is put in front of each coding path, for a graph embedded in a larger
// document. When the graph value itself is at fault, the path is that prefix alone, without a
// trailing dot.
TEST(GraphViewModelJson, ErrorsNameThePlaceInTheEnclosingDocument) {
    const auto read = GraphViewModel::fromJson(
        graphJson({nodeJson("A", nullptr), nodeJson("B", "B")}, {}), "graphViewModel");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().codingPath, "graphViewModel.nodesAsList[1].parentNodeIdentifier");
    EXPECT_EQ(
        GraphViewModel::fromJson(nlohmann::json::array(), "graphViewModel").error().codingPath,
        "graphViewModel");
}

// The counterpart of the two depth cases above: the same builders with one level less must be
// accepted, which shows that both limits are inclusive.
TEST(GraphViewModelJson, AcceptsDocumentsJustInsideTheLimits) {
    const auto chain = GraphViewModel::fromJson(chainJson(GraphViewModel::maxNestingDepth));
    ASSERT_TRUE(chain.ok()) << chain.error().description();
    // The level is taken as written and not recomputed from the depth: the last node of the chain
    // still has level 1.
    EXPECT_EQ(chain->nodesAsList.back()->hierarchyLevel, 1);
    const auto padded =
        GraphViewModel::fromJson(nestedPaddingJson(AdditionalPadding::maxTriggerDepth));
    ASSERT_TRUE(padded.ok()) << padded.error().description();
    EXPECT_TRUE(padded->nodesAsList[0]->additionalLeftPadding);
}

// Each fault that the reader refuses in a document, the writer refuses in the model first, at the
// same key, so that nothing written is unreadable.
TEST(GraphViewModelJson, WhatTheReaderRefusesTheWriterRefusesAtTheSameKey) {
    struct Case {
        const char* name;
        // `module` is M at index 0 and `sub` is M/A at index 1. The function must make the same
        // change to the model as `spoilJson` makes to the document, or the two paths would not be
        // comparable.
        std::function<void(NodeViewModel& module, NodeViewModel& sub, GraphViewModel&)> spoil;
        std::function<void(nlohmann::json&)> spoilJson;
        const char* path; // empty: both directions accept it
    } cases[] = {
        {"a position beyond the drawable range",
         [](NodeViewModel&, NodeViewModel& a, GraphViewModel&) { a.xPosition = 1e308; },
         [](nlohmann::json& j) { j["nodesAsList"][1]["xPosition"] = 1e308; },
         "nodesAsList[1].xPosition"},
        {"an offset beyond it",
         [](NodeViewModel&, NodeViewModel& a, GraphViewModel&) { a.yDiff = -2e9; },
         [](nlohmann::json& j) { j["nodesAsList"][1]["yDiff"] = -2e9; }, "nodesAsList[1].yDiff"},
        {"a size beyond it",
         [](NodeViewModel& m, NodeViewModel&, GraphViewModel&) { m.height = 1.5e9; },
         [](nlohmann::json& j) { j["nodesAsList"][0]["height"] = 1.5e9; }, "nodesAsList[0].height"},
        {"a padding beyond it",
         [](NodeViewModel& m, NodeViewModel& a, GraphViewModel&) {
             // The trigger is a new node with the sub-node's id, so its own values are valid and
             // the padding is the single fault.
             m.additionalLeftPadding = std::make_shared<AdditionalPadding>(
                 1e10, makeNode(a.id.fullPath), AdditionalPadding::PaddingSide::left);
         },
         [](nlohmann::json& j) {
             j["nodesAsList"][0]["additionalLeftPadding"] = {
                 {"padding", 1e10}, {"trigger", j["nodesAsList"][1]}, {"side", "left"}};
         },
         "nodesAsList[0].additionalLeftPadding.padding"},
        {"positions at the edge of the range",
         [](NodeViewModel& m, NodeViewModel& a, GraphViewModel&) {
             // The range includes its ends: 1e9 and -1e9 pass, while 1.5e9 and -2e9 are refused in
             // the cases above.
             m.xPosition = -1e9;
             a.yPosition = 1e9;
         },
         [](nlohmann::json& j) {
             j["nodesAsList"][0]["xPosition"] = -1e9;
             j["nodesAsList"][1]["yPosition"] = 1e9;
         },
         ""},
        {"an opened node without width",
         [](NodeViewModel& m, NodeViewModel&, GraphViewModel&) { m.width = 0; },
         [](nlohmann::json& j) { j["nodesAsList"][0]["width"] = 0; }, "nodesAsList[0].width"},
        {"an opened node of negative height",
         [](NodeViewModel& m, NodeViewModel&, GraphViewModel&) { m.height = -5; },
         [](nlohmann::json& j) { j["nodesAsList"][0]["height"] = -5; }, "nodesAsList[0].height"},
        {"a closed node without size",
         [](NodeViewModel&, NodeViewModel& a, GraphViewModel&) { a.width = a.height = 0; },
         [](nlohmann::json& j) {
             // The same zero is refused for M, which is opened. This node is closed, so it may
             // have no size.
             j["nodesAsList"][1]["width"] = j["nodesAsList"][1]["height"] = 0;
         },
         ""},
        {"a level beyond the nesting limit",
         [](NodeViewModel&, NodeViewModel& a, GraphViewModel&) { a.hierarchyLevel = 257; },
         [](nlohmann::json& j) { j["nodesAsList"][1]["hierarchyLevel"] = 257; },
         "nodesAsList[1].hierarchyLevel"},
        {"a negative level",
         [](NodeViewModel& m, NodeViewModel&, GraphViewModel&) { m.hierarchyLevel = -1; },
         [](nlohmann::json& j) { j["nodesAsList"][0]["hierarchyLevel"] = -1; },
         "nodesAsList[0].hierarchyLevel"},
        {"a second node of one id",
         [](NodeViewModel&, NodeViewModel& a, GraphViewModel&) { a.id = NodeIdentifier{"M"}; },
         [](nlohmann::json& j) { j["nodesAsList"][1]["id"]["fullPath"] = "M"; },
         "nodesAsList[1].id"},
        {"one id in two Unicode forms",
         [](NodeViewModel& m, NodeViewModel& a, GraphViewModel&) {
             // The composed and the decomposed spelling differ in bytes but are canonically
             // equivalent, so they count as one id. The edge still names M and M/A, which no
             // longer exist, so the expected path also requires the repeated id to be reported
             // before the edge.
             m.id = NodeIdentifier{"Caf\u00e9"};
             a.id = NodeIdentifier{"Cafe\u0301"};
         },
         [](nlohmann::json& j) {
             j["nodesAsList"][0]["id"]["fullPath"] = "Caf\u00e9";
             j["nodesAsList"][1]["id"]["fullPath"] = "Cafe\u0301";
         },
         "nodesAsList[1].id"},
        {"an edge to a node that does not exist",
         [](NodeViewModel&, NodeViewModel&, GraphViewModel& g) {
             g.edges[0].destinationNodeID = NodeIdentifier{"M/Gone"};
         },
         [](nlohmann::json& j) { j["edges"][0]["destinationNodeID"]["fullPath"] = "M/Gone"; },
         "edges[0].destinationNodeID"},
        {"an edge found at a node that does not exist",
         [](NodeViewModel&, NodeViewModel&, GraphViewModel& g) {
             // The original ends of an edge must exist too, not just its source and destination.
             g.edges[0].originalSourceNodeID = NodeIdentifier{"X"};
         },
         [](nlohmann::json& j) { j["edges"][0]["originalSourceNodeID"]["fullPath"] = "X"; },
         "edges[0].originalSourceNodeID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so one fault cannot leak into the next.
        auto m = makeNode("M", NodeType::module), a = makeNode("M/A");
        m->addSubNode(a);
        // Opened, with a positive size, so that the graph is valid at first and the cases of
        // missing width and negative height break the rule for opened nodes.
        m->opened = true;
        m->width = m->height = 300;
        GraphViewModel graph({m}, {EdgeViewModel{{"M/A"}, {"M"}, {"M/A"}, {"M"}}});
        // Must be taken before the model is spoiled, because afterwards toJson() returns an error
        // in most cases and there would be no document to change.
        nlohmann::json json = graph.toJson().value();
        c.spoil(*m, *a, graph);
        c.spoilJson(json);
        const auto written = graph.toJson();
        const auto read = GraphViewModel::fromJsonText(json.dump());
        if (std::string(c.path).empty()) {
            EXPECT_TRUE(written.ok()) << written.error().description();
            EXPECT_TRUE(read.ok()) << read.error().description();
            continue;
        }
        ASSERT_FALSE(written.ok());
        // The kinds differ by direction, invalidValue for writing and dataCorrupted for reading,
        // while the path must be exactly the same.
        EXPECT_EQ(written.error().kind, JsonError::Kind::invalidValue);
        EXPECT_EQ(written.error().codingPath, c.path);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, JsonError::Kind::dataCorrupted);
        EXPECT_EQ(read.error().codingPath, c.path);
    }
}

TEST(GraphViewModelJson, WritingANonFiniteNumberFails) {
    auto m = makeNode("M", NodeType::module), a = makeNode("M/A");
    m->addSubNode(a);
    // The graph shares the node objects, so changing `m` and `a` later changes what this const
    // graph writes.
    const GraphViewModel graph({m}, {});
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* path;
    } cases[] = {
        {"NaN position", [&] { a->xPosition = std::nan(""); }, "nodesAsList[1].xPosition"},
        {"infinite trigger size",
         [&] {
             // A separate node with the id of `a`, so the height of `a` itself stays finite.
             auto trigger = makeNode("M/A");
             trigger->height = std::numeric_limits<double>::infinity();
             m->additionalLeftPadding = std::make_shared<AdditionalPadding>(
                 1.0, trigger, AdditionalPadding::PaddingSide::left);
         },
         "nodesAsList[0].additionalLeftPadding.trigger.height"},
        {"infinite padding",
         [&] { m->additionalLeftPadding->padding = -std::numeric_limits<double>::infinity(); },
         "nodesAsList[0].additionalLeftPadding.padding"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        const auto text = graph.toJsonText();
        ASSERT_FALSE(text.ok());
        EXPECT_EQ(text.error().kind, JsonError::Kind::invalidValue);
        EXPECT_EQ(text.error().codingPath, c.path);
        // The value form has to fail as well: it could hold the number, but dumping it later would
        // silently give null.
        EXPECT_FALSE(graph.toJson().ok());
    }
}
