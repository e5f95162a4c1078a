/*
 * Checks how stored and published metric sets are combined, and how the resulting model survives
 * JSON. Each test builds its sets through set, passes them to merge, make or the JSON functions,
 * and mostly compares the outcome as text made by tags, where one string shows both which sets are
 * left and their order. Only the tag, identifier, date and sort index differ between the sets made
 * this way. The JSON test covers the round trip, the error kind and path for bad input, and a
 * number that cannot be written.
 */
#include "metrics/records/InformationViewModel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace pelidor {
namespace {

// A set told apart by its value: identifier, date, sort index and a tag.
MetricSetPtr set(const std::string& identifier, double date, MetricSetSortIndex index,
                 const std::string& tag) {
    // The tag becomes the name of the only metric. Its value is a finite 1.0, so sets made here
    // can also be written as JSON.
    return std::make_shared<const MetricSet>(identifier, Date{date}, index,
                                             std::vector<Metric>{{tag, "", 1.0, std::nullopt}});
}

// Joins the name of each set's first metric with spaces, and gives an empty string for an empty
// list. Each set needs at least one metric, because front() on an empty vector is undefined.
std::string tags(const std::vector<MetricSetPtr>& sets) {
    std::string text;
    for (const auto& s : sets)
        text += (text.empty() ? "" : " ") + s->metrics().front().name;
    return text;
}

constexpr auto content = MetricSetSortIndex::content;
constexpr auto edges = MetricSetSortIndex::edgesNumbers;
constexpr auto ccd = MetricSetSortIndex::ccd;

// One set is left for each identifier: the later date wins, and on equal dates the one that comes
// later, with published sets counted after stored ones. In the first case E has dates 1 and 2, so
// e-new stays, while C and D have no rival. The result is then ordered by sort index, content
// before edges before ccd, which puts d-new last although it was not given last.
TEST(InformationViewModelTests, MergeKeepsTheLatestSetOfEachIdentifierInSortOrder) {
    struct Case {
        const char* name;
        std::vector<MetricSetPtr> stored;
        std::vector<MetricSetPtr> published;
        const char* expected;
    } cases[] = {
        {"later published sets replace, other identifiers stay",
         {set("E", 1, edges, "e-old"), set("C", 1, content, "c-old")},
         {set("E", 2, edges, "e-new"), set("D", 2, ccd, "d-new")},
         "c-old e-new d-new"},
        {"equal dates: the published set wins",
         {set("E", 5, edges, "stored")},
         {set("E", 5, edges, "published")},
         "published"},
        {"a later stored set survives",
         {set("E", 9, edges, "stored")},
         {set("E", 5, edges, "published")},
         "stored"},
        {"two stored sets of one identifier leave only the later",
         {set("E", 3, edges, "later"), set("E", 1, edges, "earlier")},
         {},
         "later"},
        {"of equal stored dates the later in the list",
         {set("E", 3, edges, "first"), set("E", 3, edges, "second")},
         {},
         "second"},
        {"project-wide: [content, edges] with [edges']",
         {set("C", 1, content, "content"), set("E", 1, edges, "edges")},
         {set("E", 2, edges, "edges'")},
         "content edges'"},
        {"nothing", {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tags(InformationViewModel::merge(c.stored, c.published)), c.expected);
    }
}

// Stored nodes come first in their stored order, each merged with the published sets of the same
// id. Published nodes with an unknown id follow as they are.
TEST(InformationViewModelTests, MakeMergesStoredNodesAndTakesNewOnesAsPublished) {
    const NodeIdentifier a{"M/A"};
    const NodeIdentifier b{"M/B"};
    const NodeIdentifier onlyStored{"M/S"};
    InformationViewModel stored;
    // M/S has no published counterpart, yet its own sets are still reduced and sorted: s-late with
    // date 2 beats s-early with date 1, and s-c moves to the front.
    stored.nodeInformation = {
        {a, NodeType::group, {set("C", 1, content, "a-content")}},
        {onlyStored,
         NodeType::entity,
         {set("E", 2, edges, "s-late"), set("C", 1, content, "s-c"),
          set("E", 1, edges, "s-early")}},
    };
    stored.projectWideMetricSets = {set("C", 1, content, "p-content")};

    // M/B is published twice and is not stored. Both entries are kept, and b1 and b2 stay side by
    // side although they share the identifier E.
    InformationViewModel published;
    published.nodeInformation = {
        // The published type is not taken for a stored node.
        {a, NodeType::entity, {set("E", 2, edges, "a-edges")}},
        {b, NodeType::entity, {set("E", 2, edges, "b1"), set("E", 1, edges, "b2")}},
        {b, NodeType::entity, {}},
    };
    published.projectWideMetricSets = {set("E", 2, edges, "p-edges")};

    const auto merged = InformationViewModel::make(published, stored);
    std::string dump;
    // Each entry ends in a space, so the expected text does too. A node without sets shows as
    // empty brackets.
    for (const auto& entry : merged.nodeInformation)
        dump += entry.nodeID.fullPath + ":" + std::string(rawValue(entry.nodeType)) + "[" +
                tags(entry.metricSets) + "] ";
    EXPECT_EQ(dump, "M/A:group[a-content a-edges] M/S:entity[s-c s-late] "
                    "M/B:entity[b1 b2] M/B:entity[] ");
    // Project-wide sets follow the same merge rule, and both stay here because C and E are
    // different identifiers.
    EXPECT_EQ(tags(merged.projectWideMetricSets), "p-content p-edges");
    // Sets are shared, not copied.
    EXPECT_EQ(merged.nodeInformation[2].metricSets[0], published.nodeInformation[1].metricSets[0]);
}

TEST(InformationViewModelTests, JsonRoundTripAndErrorsNameTheKey) {
    InformationViewModel model;
    model.nodeInformation = {{NodeIdentifier{"M/A"},
                              NodeType::sourceFile,
                              {set("C", 1.5, content, "c"), set("E", 2, edges, "e")}}};
    model.projectWideMetricSets = {set("D", 3, ccd, "d")};
    const auto text = model.toJsonText();
    ASSERT_TRUE(text.ok());
    const auto read = InformationViewModel::fromJsonText(*text);
    ASSERT_TRUE(read.ok()) << read.error().description();
    // The sets read back are new objects, so this holds only if they are compared by content.
    EXPECT_EQ(*read, model);
    // Equality of metric sets ignores the date, so the date needs its own check. The fraction in
    // 1.5 would expose rounding to whole numbers.
    EXPECT_EQ(read->nodeInformation[0].metricSets[0]->calculationDate(), Date{1.5});

    using Kind = ordalis::JsonError::Kind;
    struct Case {
        const char* name;
        const char* text;
        Kind kind;
        const char* path;
    } cases[] = {
        {"not JSON", "{", Kind::dataCorrupted, ""},
        {"no project-wide sets", R"({"nodeInformation":[]})", Kind::keyNotFound, ""},
        {"unknown node type",
         R"({"nodeInformation":[{"nodeID":{"fullPath":"A"},"nodeType":"actor","metricSets":[]}],
             "projectWideMetricSets":[]})",
         Kind::dataCorrupted, "nodeInformation[0].nodeType"},
        {"node id without path",
         R"({"nodeInformation":[{"nodeID":{},"nodeType":"entity","metricSets":[]}],
             "projectWideMetricSets":[]})",
         Kind::keyNotFound, "nodeInformation[0].nodeID"},
        {"sort index 8 deep inside",
         R"({"nodeInformation":[],"projectWideMetricSets":[{"identifier":"x",
             "calculationDate":0,"sortIndex":8,"metrics":[]}]})",
         Kind::dataCorrupted, "projectWideMetricSets[0].sortIndex"},
    };
    // The path leads to the value at fault. For a missing key it stops at the object that lacks
    // it: without fullPath it is nodeInformation[0].nodeID, and at the top level it is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bad = InformationViewModel::fromJsonText(c.text);
        ASSERT_FALSE(bad.ok());
        EXPECT_EQ(bad.error().kind, c.kind);
        EXPECT_EQ(bad.error().codingPath, c.path);
    }

    InformationViewModel nan = model;
    // The node already has two sets, so this one gets index 2 in the expected path.
    nan.nodeInformation[0].metricSets.push_back(std::make_shared<const MetricSet>(
        "N", Date{0}, ccd,
        std::vector<Metric>{{"n", "", std::numeric_limits<double>::quiet_NaN(), std::nullopt}}));
    const auto failed = nan.toJson();
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().codingPath, "nodeInformation[0].metricSets[2].metrics[0].value");
    // JSON has no NaN, and nlohmann::json would dump it as null, so the text form has to fail as
    // well.
    EXPECT_FALSE(nan.toJsonText().ok());
}

} // namespace
} // namespace pelidor
