/*
 * Checks how a selection and the stored metric sets become what the information panel shows. A
 * single node gets its title, its type, radar charts merged with the project's and the plain sets
 * that are left, while several nodes get only a count and their types. Small builders make the
 * input, and chartsText() and setsText() turn the output into one line, so each case fits in a
 * table row. Every case uses a new service, so the presented ids it reports come from that case's
 * call alone.
 */
#include "workflow/interaction/InformationServiceImpl.h"

#include "metrics/records/RadarChartRepresentableMetricSet.h"
#include "support/Localization.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pelidor;

namespace {

MetricSetPtr plain(const std::string& identifier) {
    return std::make_shared<const MetricSet>(identifier, Date{}, MetricSetSortIndex::content,
                                             std::vector<Metric>{{"m", "d", 1.0, std::nullopt}});
}

/// A chart with one row per legend entry; `colour` tells whose colours and axis labels it
/// carries (border `colour`, fill `colour` + "f", axis "axis of " + `colour`).
MetricSetPtr radar(const std::string& identifier, std::vector<std::string> legend,
                   const std::string& colour) {
    // The rows are counted in a statement of their own because legend is moved from in the call
    // below, where its size could no longer be relied on.
    std::vector<std::vector<Metric>> rows(legend.size(), {{"m", "d", 1.0, std::nullopt}});
    return std::make_shared<const RadarChartRepresentableMetricSet>(
        identifier, MetricSetSortIndex::content, "title", rows,
        std::vector<std::string>{"axis of " + colour}, std::move(legend),
        std::vector<std::string>{colour}, std::vector<std::string>{colour + "f"});
}

NodeInformationViewModel entry(const std::string& path, NodeType type,
                               std::vector<MetricSetPtr> sets = {}) {
    return {NodeIdentifier{path}, type, std::move(sets)};
}

std::vector<NodeIdentifier> ids(const std::vector<std::string>& paths) {
    std::vector<NodeIdentifier> result;
    for (const auto& path : paths)
        result.push_back(NodeIdentifier{path});
    return result;
}

/// "identifier:legend,legend:colour:rows" per chart, blank-separated; the colour stands for the
/// border, fill and axis labels together, "?" when they are not all of one chart.
std::string chartsText(const SelectedInformationViewModel& model) {
    std::string text;
    for (const auto& chart : model.radarChartMetricSets) {
        text += (text.empty() ? "" : " ") + chart->identifier() + ":";
        for (std::size_t i = 0; i < chart->legendEntries().size(); ++i)
            text += (i ? "," : "") + chart->legendEntries()[i];
        // front() needs at least one border colour, which charts made by radar() have. The fill
        // and axis texts are derived from that colour, so "#N" is printed only if they read "#Nf"
        // and "axis of #N"; parts mixed from two charts give "?".
        const std::string& colour = chart->borderColorHexValues().front();
        const bool oneChart =
            chart->fillColorHexValues() == std::vector<std::string>{colour + "f"} &&
            chart->xAxisLabels() == std::vector<std::string>{"axis of " + colour};
        text += ":" + (oneChart ? colour : std::string("?"));
        text += ":" + std::to_string(chart->metricDataSets().size());
    }
    return text;
}

std::string setsText(const SelectedInformationViewModel& model) {
    std::string text;
    for (const auto& set : model.metricSets)
        text += (text.empty() ? "" : " ") + set->identifier();
    return text;
}

TEST(InformationService, BuildsWhatThePanelShowsForOneNode) {
    // present tells whether a model is expected at all. charts and sets use the formats of
    // chartsText() and setsText(), and an empty text means that none are shown.
    struct Case {
        const char* name;
        std::vector<NodeInformationViewModel> nodes;
        std::vector<MetricSetPtr> project;
        std::vector<std::string> selection;
        bool present;
        std::string title;
        std::string charts;
        std::string sets;
    };
    // A chart needs a radar set of the same id on both sides: legends a1,a2 and p give 2 + 1 = 3
    // rows in the node's colours. Plain sets follow, the node's before the project's, without
    // those whose id belongs to a radar set on their own side. So the project's plain Content goes
    // when the project has a Content chart, but with no radar set around Content is listed twice,
    // once from each side.
    const Case cases[] = {
        {"no ids", {entry("M/A", NodeType::entity)}, {}, {}, false, "", "", ""},
        {"one id without an entry",
         {entry("M/A", NodeType::entity)},
         {},
         {"M/B"},
         false,
         "",
         "",
         ""},
        {"no radar set: own sets, then project sets sharing no id with a project chart",
         {entry("M/A", NodeType::entity, {plain("Edges"), plain("CCD")})},
         {plain("Project"), radar("Content", {"p"}, "#P"), plain("Content")},
         {"M/A"},
         true,
         "A",
         "",
         "Edges CCD Project"},
        {"node chart of two rows and project chart of one: three rows, the node's colours",
         {entry("M/A", NodeType::entity, {radar("Content", {"a1", "a2"}, "#N")})},
         {radar("Content", {"p"}, "#P")},
         {"M/A"},
         true,
         "A",
         "Content:a1,a2,p:#N:3",
         ""},
        {"two project charts of one id give two charts",
         {entry("M/A", NodeType::entity, {radar("Content", {"a"}, "#N")})},
         {radar("Content", {"p"}, "#P"), radar("Content", {"q"}, "#Q")},
         {"M/A"},
         true,
         "A",
         "Content:a,p:#N:2 Content:a,q:#N:2",
         ""},
        {"a node chart without a project chart of its id gives no chart, and hides its plain "
         "namesake",
         {entry("M/A", NodeType::entity,
                {radar("Content", {"a"}, "#N"), plain("Content"), plain("Edges")})},
         {radar("Other", {"p"}, "#P")},
         {"M/A"},
         true,
         "A",
         "",
         "Edges"},
        {"plain sets only (a reopened document): no chart, every set listed",
         {entry("M/A", NodeType::entity, {plain("Content"), plain("Edges")})},
         {plain("Content")},
         {"M/A"},
         true,
         "A",
         "",
         "Content Edges Content"},
        {"the first entry of a repeated id counts",
         {entry("M/A", NodeType::entity, {plain("First")}),
          entry("M/A", NodeType::entity, {plain("Second")})},
         {},
         {"M/A"},
         true,
         "A",
         "",
         "First"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InformationServiceImpl service;
        const InformationViewModel stored{c.nodes, c.project};
        const auto model = service.makeSelectedInformation(ids(c.selection), stored, true);
        // The selection is remembered even when no model comes of it, as for "M/B", which has no
        // entry.
        EXPECT_EQ(service.currentlyPresentedNodeIds(), ids(c.selection));
        ASSERT_EQ(model.has_value(), c.present);
        if (!model)
            continue;
        EXPECT_EQ(model->nameString, c.title);
        // This test installs no translations, so the type comes out as its lookup key. The next
        // test installs them and gets "Entity" for the same type.
        EXPECT_EQ(model->typeString, "information_panel_entity_type");
        EXPECT_EQ(chartsText(*model), c.charts);
        EXPECT_EQ(setsText(*model), c.sets);
        EXPECT_TRUE(model->calculatingMetrics);
    }
}

TEST(InformationService, SummarisesSeveralNodesInTheirOwnWords) {
    // QCoreApplication keeps referring to argc and argv, so they are locals declared before it and
    // outlive it. It also needs argc above zero and at least one valid string.
    int argc = 1;
    char name[] = "tests";
    char* argv[] = {name};
    QCoreApplication application(argc, argv);
    ASSERT_TRUE(installTranslations(application));

    // The module and the project both have a plain set here, so the empty lists checked below mean
    // that sets are left out for several nodes, not that there were none to show.
    const InformationViewModel stored{
        {entry("M", NodeType::module, {plain("Content")}), entry("M/G", NodeType::group),
         entry("M/f.swift/A", NodeType::entity), entry("M/f.swift/B", NodeType::entity)},
        {plain("Project")}};
    struct Case {
        std::vector<std::string> selection;
        std::string title;
        std::string types;
    };
    // The title counts the selected ids, not the entries found, so "M/none" still makes it 3. Each
    // type is named once, in the order the selection first meets it: M/G, A, M, B gives
    // "Group,Entity,Module".
    const Case cases[] = {
        {{"M/f.swift/A", "M/f.swift/B", "M/none"}, "3 nodes selected", "Entity"},
        {{"M", "M/G"}, "2 nodes selected", "Module,Group"},
        {{"M/G", "M/f.swift/A", "M", "M/f.swift/B"}, "4 nodes selected", "Group,Entity,Module"},
        {{"M/x", "M/y"}, "2 nodes selected", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + " " + c.types);
        InformationServiceImpl service;
        const auto model = service.makeSelectedInformation(ids(c.selection), stored, false);
        // Several ids always give a model in these cases, even "M/x" and "M/y" with no entry
        // between them. A single unknown id gives none.
        ASSERT_TRUE(model);
        EXPECT_EQ(model->nameString, c.title);
        EXPECT_EQ(model->typeString, c.types);
        EXPECT_TRUE(model->radarChartMetricSets.empty());
        EXPECT_TRUE(model->metricSets.empty());
        // The flag is passed through as given: false here, true in the test for one node.
        EXPECT_FALSE(model->calculatingMetrics);
        EXPECT_EQ(service.currentlyPresentedNodeIds(), ids(c.selection));
    }
}

} // namespace
