/*
 * Drives the information panel in two ways: by selecting nodes in a document with stored metrics,
 * and by handing view models straight to update. A selection goes to the service, and once the
 * document has settled the panel, as the service's delegate, holds a view model and has arranged
 * its header, tag section, charts and boxes. The tests check which of these are reused or
 * replaced, and what a panel leaves behind when destroyed. The token field and the metric tile are
 * also tested on their own.
 */
#include "views/information/InformationPanelHeaderViewController.h"
#include "views/information/InformationPanelViewController.h"
#include "views/information/MetricRadarChartViewController.h"
#include "views/information/MetricSetViewController.h"
#include "views/information/MetricViewController.h"
#include "views/information/MultilineTokenField.h"
#include "views/style/ColorProviderImpl.h"
#include "views/tags/InformationPanelTagViewController.h"
#include "views/widgets/EditableNSTextField.h"

#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

using testing::InteractionDocument;

// Leaves the text empty, so that the number is the metric's one value.
Metric value(const std::string& name, double number) {
    return Metric{name, name + " explained", number, std::nullopt};
}

// Each row becomes a data set with a legend entry and a colour of its own, and needs three values
// to match the three axis names. The loop has to finish before the call below, which moves the
// rows away.
RadarChartMetricSetPtr chartSet(std::vector<std::vector<Metric>> rows) {
    std::vector<std::string> legend, colors;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        legend.push_back("row" + std::to_string(row));
        colors.push_back(row == 0 ? "#ff0000" : row == 1 ? "#00ff00" : "#0000ff");
    }
    return std::make_shared<RadarChartRepresentableMetricSet>(
        "ContentFactory", MetricSetSortIndex::content, "Content", std::move(rows),
        std::vector<std::string>{"Groups", "Files", "Entities"}, legend, colors, colors);
}

// The sort index is passed apart from the identifier because the fixture uses one identifier with
// two indices: edgesNumbers for the node and edgesAll for the project.
MetricSetPtr plainSet(const std::string& identifier, MetricSetSortIndex index,
                      std::vector<Metric> metrics) {
    return std::make_shared<MetricSet>(identifier, Date{1.0}, index, std::move(metrics));
}

struct InformationPanel : ::testing::Test {
    // A: a chart set (two rows) and two plain sets, one of them empty; the project: the chart's
    // row and one plain set.
    InformationPanel() {
        InformationViewModel stored;
        stored.nodeInformation.push_back(
            {NodeIdentifier{"M/x.swift/A"},
             NodeType::entity,
             {chartSet({{value("g", 1), value("f", 2), value("e", 3)},
                        {value("g", 1), value("f", 4), value("e", 6)}}),
              plainSet("EdgesInformationFactory/numberMetric", MetricSetSortIndex::edgesNumbers,
                       {value("in", 1), value("out", 2)}),
              plainSet("EdgesInformationFactory/incomingEdgesMetric",
                       MetricSetSortIndex::incomingEdges, {})}});
        stored.nodeInformation.push_back({NodeIdentifier{"M/y.swift"}, NodeType::sourceFile, {}});
        stored.projectWideMetricSets = {chartSet({{value("g", 1), value("f", 4), value("e", 9)}}),
                                        plainSet("EdgesInformationFactory/numberMetric",
                                                 MetricSetSortIndex::edgesAll,
                                                 {value("max in", 2)})};
        // The metrics are in place before a test makes its first selection.
        document.content->informationViewModel = stored;
        window.resize(360, 900);
        panel.resize(360, 900);
        // QWidget::isVisible is true only if the ancestors are shown too, so the visibility checks
        // in the tests need a shown window.
        window.show();
        QApplication::processEvents();
    }

    // What the panel holds at one moment. The sections count includes the header, the tag section,
    // the charts and the boxes, so one chart and two boxes make five.
    struct Composition {
        std::size_t sections, charts, boxes;
        bool tagSection;
    };
    Composition composition() const {
        return {panel.sections().size(), panel.radarCharts().size(), panel.metricBoxes().size(),
                panel.tagSection() != nullptr};
    }

    // The provider asks for the mode through a callback, so a test switches the theme by setting
    // this field and then calling updateAppearance. The order of the members matters: the panel is
    // declared last and is destroyed first, while the service, colours, queue and parent window it
    // was given still exist.
    ColorMode mode = ColorMode::light;
    ColorProviderImpl colors{[this] { return mode; }};
    InteractionDocument document;
    QWidget window;
    InformationPanelViewController panel{document.service, colors, document.queue, &window};
};

TEST_F(InformationPanel, ShowsNothingUntilTheFirstSelectionThenHeaderTagsChartsAndFilledBoxes) {
    // Construction alone has put the panel into the delegate slot, so the selection below needs no
    // further wiring.
    EXPECT_EQ(document.service->informationServiceDelegate(), &panel);
    EXPECT_TRUE(panel.noSelectionLabel().isVisible());
    EXPECT_FALSE(panel.stackView().isVisible());
    EXPECT_EQ(panel.headerViewController(), nullptr);

    document.service->selectNodes({NodeIdentifier{"M/x.swift/A"}});
    document.settle();
    ASSERT_TRUE(panel.viewModel());
    EXPECT_FALSE(panel.noSelectionLabel().isVisible());
    EXPECT_TRUE(panel.stackView().isVisible());
    // Header, tag section, one chart, the node's filled box and the project's plain box.
    auto expect = [&](Composition expected) {
        const Composition actual = composition();
        EXPECT_EQ(actual.sections, expected.sections);
        EXPECT_EQ(actual.charts, expected.charts);
        EXPECT_EQ(actual.boxes, expected.boxes);
        EXPECT_EQ(actual.tagSection, expected.tagSection);
    };
    expect({5, 1, 2, true});
    InformationPanelHeaderViewController* header = panel.headerViewController();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(panel.sections().front(), header);
    EXPECT_EQ(header->titleLabel().text(), "A");
    EXPECT_EQ(header->typeTokenField().tokens().size(), 1);
    // The chart shows the node's rows against the project-wide one.
    EXPECT_EQ(panel.radarCharts().front()->data()->dataSets.size(), 3u);
    // The node's box has the tiles in and out, the project's box has max in. The node's set of
    // incoming edges has no metrics and gets no box, which leaves two boxes and not three.
    EXPECT_EQ(panel.metricBoxes()[0]->tiles().size(), 2u);
    EXPECT_EQ(panel.metricBoxes()[1]->tiles().size(), 1u);

    // This pointer is only compared later and never followed, since the update replaces the tag
    // section while the header stays the same object.
    const QWidget* oldTags = panel.tagSection();
    panel.update(*panel.viewModel());
    expect({5, 1, 2, true});
    EXPECT_EQ(panel.headerViewController(), header);
    EXPECT_NE(panel.tagSection(), oldTags);
    // Deferred deletions otherwise wait for the event loop. Carrying them out here means that
    // findChildren counts just the widgets still in use, and a replaced one that was never deleted
    // would show up as a second child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.stackView().widget()->findChildren<InformationPanelTagViewController*>().size(),
              1);
    EXPECT_EQ(panel.stackView().widget()->findChildren<MetricRadarChartViewController*>().size(),
              1);

    // Several nodes: the header and the tag section only.
    document.service->selectNodes({NodeIdentifier{"M/x.swift/A"}, NodeIdentifier{"M/y.swift"}});
    document.settle();
    expect({2, 0, 0, true});
    // One selected node is an entity and the other a source file, so two types are listed. The
    // pointer taken after the first selection is still good because the header is reused.
    EXPECT_EQ(header->typeTokenField().tokens().size(), 2);

    // No information for the node: no view model comes, the panel stays as it is.
    document.service->selectNodes({NodeIdentifier{"M/x.swift/BImplementation"}});
    document.settle();
    expect({2, 0, 0, true});
}

TEST_F(InformationPanel, TheTagSectionWorksOnThePresentedNodes) {
    document.service->selectNodes({NodeIdentifier{"M/x.swift/A"}});
    document.settle();
    ASSERT_NE(panel.tagSection(), nullptr);
    panel.tagSection()->newTagTextField().setText("Core");
    panel.tagSection()->newTagAddButton().click();
    document.settle();
    ASSERT_EQ(document.content->tags.size(), 1u);
    // The tag records the node as "A", not by its full path "M/x.swift/A".
    EXPECT_EQ(document.content->tags.front()->taggedElements, std::vector<std::string>{"A"});
}

TEST_F(InformationPanel, TheSpinnerFollowsTheCalculationWithoutANewHeader) {
    // The last field is calculatingMetrics. The model goes straight to update, so nothing has to
    // settle before the checks.
    SelectedInformationViewModel model{"A", "Entity", {}, {}, true};
    panel.update(model);
    InformationPanelHeaderViewController* header = panel.headerViewController();
    // Keeping the label's address shows that the second update leaves the header's inner widgets
    // in place, not just the header itself.
    const QLabel* title = &header->titleLabel();
    EXPECT_TRUE(header->spinnerContainer().isVisible());
    model.calculatingMetrics = false;
    panel.update(model);
    EXPECT_EQ(panel.headerViewController(), header);
    EXPECT_EQ(&header->titleLabel(), title);
    EXPECT_FALSE(header->spinnerContainer().isVisible());
}

TEST_F(InformationPanel, KindTokensAreTheTypeTextSplitAtCommasWithoutEmptyPieces) {
    struct Case {
        const char* type;
        QStringList tokens;
    };
    const Case cases[] = {
        {"", {}},
        {"Entity", {"Entity"}},
        {"a,,b", {"a", "b"}},
        {",Group,", {"Group"}},
        {"<b>x</b>", {"<b>x</b>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The same panel serves each case, so the tokens of the case before must be gone: "Entity"
        // gives way to "a" and "b", with the empty piece between the two commas dropped.
        panel.update(SelectedInformationViewModel{"N", c.type, {}, {}, false});
        const MultilineTokenField& field = panel.headerViewController()->typeTokenField();
        EXPECT_EQ(field.tokens(), c.tokens);
        ASSERT_EQ(field.chips().size(), static_cast<std::size_t>(c.tokens.size()));
        // QLabel guesses the format by default and would render "<b>x</b>" as bold x; plain text
        // shows the tags as typed.
        for (QLabel* chip : field.chips())
            EXPECT_EQ(chip->textFormat(), Qt::PlainText);
    }
}

TEST_F(InformationPanel, ManyTokensWrapOntoMoreLinesInANarrowField) {
    MultilineTokenField field;
    field.setTokens({"Entity", "Source File", "Group", "Module", "Entity again"});
    const int wide = field.heightForWidth(2000);
    const int narrow = field.heightForWidth(80);
    EXPECT_GT(wide, 0);
    // The same five tokens must take more than double the height at 80 pixels that they take at
    // 2000, so the height has to follow from wrapping at the given width.
    EXPECT_GT(narrow, 2 * wide);
    field.setTokens({});
    // An empty field takes no room at all, not even a margin.
    EXPECT_EQ(field.heightForWidth(80), 0);
}

TEST_F(InformationPanel, AnAppearanceChangeRebuildsOnlyAfterObservingColours) {
    panel.update(SelectedInformationViewModel{"A", "Entity", {}, {}, false});
    // A rebuild replaces the tag section, so its address tells whether one has happened.
    const QWidget* tags = panel.tagSection();
    mode = ColorMode::dark;
    colors.updateAppearance();
    EXPECT_EQ(panel.tagSection(), tags);

    // From here on the panel is among the colour observers, and the next appearance change
    // rebuilds it from the view model it already has, so the name is still "A".
    panel.observeColorChanges();
    mode = ColorMode::light;
    colors.updateAppearance();
    EXPECT_NE(panel.tagSection(), tags);
    EXPECT_EQ(panel.viewModel()->nameString, "A");
    EXPECT_EQ(panel.headerViewController()->titleLabel().text(), "A");
}

TEST_F(InformationPanel, LeavesTheServiceAndTheColourObserversWhenDestroyed) {
    {
        // The fixture's own panel already exists, and this one takes the delegate slot from it.
        // The fixture's panel does not observe colours in this test, so the one observer counted
        // is the second panel.
        InformationPanelViewController second(document.service, colors, document.queue);
        second.observeColorChanges();
        EXPECT_EQ(document.service->informationServiceDelegate(), &second);
        EXPECT_EQ(colors.colorThemeReacting().size(), 1u);
    }
    // The slot ends up empty; it does not go back to the panel that held it before.
    EXPECT_EQ(document.service->informationServiceDelegate(), nullptr);
    EXPECT_TRUE(colors.colorThemeReacting().empty());
}

TEST(MetricTiles, ValuesReadAsOnTheHistoryCardsAndTextsAsGiven) {
    struct Case {
        const char* name;
        std::optional<double> value;
        std::optional<std::string> text;
        QLocale locale;
        const char* shown;
    };
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German);
    // A number wins over a text, so 12.0 with "ignored" reads 12.00. Numbers get two decimals, and
    // the exact tie 0.125 goes to the even digit, 0.12. An infinite number and an empty text both
    // show nothing, while the placeholder is kept for a metric with neither number nor text.
    const Case cases[] = {
        {"twelve", 12.0, "ignored", c, "12.00"},
        {"half", 0.5, std::nullopt, c, "0.50"},
        {"no grouping", 1234.5, std::nullopt, c, "1234.50"},
        {"half to even", 0.125, std::nullopt, c, "0.12"},
        {"German", 0.5, std::nullopt, german, "0,50"},
        {"not finite", std::numeric_limits<double>::infinity(), std::nullopt, c, ""},
        {"empty text", std::nullopt, "", c, ""},
        {"text", std::nullopt, "<i>ViewController</i>", c, "<i>ViewController</i>"},
        {"neither", std::nullopt, std::nullopt, c, MetricViewController::placeholder},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Passing the locale explicitly keeps the decimal sign independent of the machine's
        // settings.
        MetricViewController tile(Metric{row.name, "what it means", row.value, row.text},
                                  row.locale);
        EXPECT_EQ(tile.valueLabel().text(), QString::fromUtf8(row.shown));
        EXPECT_EQ(tile.valueLabel().textFormat(), Qt::PlainText);
        EXPECT_EQ(tile.titleLabel().text(), row.name);
        EXPECT_EQ(tile.descriptionLabel().text(), "what it means");
    }
}

} // namespace
} // namespace pelidor
