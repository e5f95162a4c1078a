/*
 * Feeds metric rows, including missing, negative, infinite and huge values, through the radar
 * chart controller and the chart widget, then checks what comes out. The controller tests build a
 * metric set with row() and chartSet() and read back titles, legends, tiles and the ring count.
 * The widget tests skip the controller, set data directly and paint into an off-screen image with
 * draw(), so they can look at pixels as well as computed points. The tests share no state: a new
 * chart is built for each case.
 */
#include "views/information/MetricRadarChartViewController.h"
#include "views/information/MetricViewController.h"
#include "views/information/RadarChartWidget.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelidor {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The axis index becomes part of the name, so row("d", {1, 2}) yields metrics "d0" and "d1". A
// nullopt stays in the row as a metric without a value, which keeps later values on their own
// axes.
std::vector<Metric> row(const std::string& prefix, std::vector<std::optional<double>> values) {
    std::vector<Metric> metrics;
    for (std::size_t axis = 0; axis < values.size(); ++axis)
        metrics.push_back({prefix + std::to_string(axis), "", values[axis], std::nullopt});
    return metrics;
}

// Legend text and colours come from a row's position, with colours repeating after three rows.
// This lets a test identify a surviving row by "row N" alone.
RadarChartMetricSetPtr chartSet(std::vector<std::vector<Metric>> rows) {
    std::vector<std::string> legend, border, fill;
    const char* colors[] = {"#d02020", "#20a020", "#2040d0"};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        legend.push_back("row " + std::to_string(index));
        border.push_back(colors[index % 3]);
        fill.push_back(colors[index % 3]);
    }
    std::vector<std::string> labels;
    // The first row decides how many axis labels there are. The empty check must come first,
    // because front() on an empty vector is undefined.
    for (std::size_t axis = 0; axis < (rows.empty() ? 0 : rows.front().size()); ++axis)
        labels.push_back("axis " + std::to_string(axis));
    // Moving the rows has to be the last step, since both loops above read their sizes.
    return std::make_shared<RadarChartRepresentableMetricSet>(
        "ContentFactory", MetricSetSortIndex::content, "Content", std::move(rows), labels, legend,
        border, fill);
}

// The optional is dereferenced unchecked, so callers must pass one that holds data.
std::vector<std::string> legend(const std::optional<RadarChartData>& data) {
    std::vector<std::string> labels;
    for (const RadarChartDataSet& set : data->dataSets)
        labels.push_back(set.label);
    return labels;
}

TEST(MetricRadarChart, TheCheckboxAddsAndRemovesExactlyTheProjectWideRow) {
    MetricRadarChartViewController chart(
        chartSet({row("d", {1, 2, 3}), row("t", {2, 3, 4}), row("p", {3, 4, 5})}));
    EXPECT_EQ(chart.titleLabel().text(), "Content");
    EXPECT_TRUE(chart.projectWideValuesCheckBox().isChecked());
    EXPECT_EQ(legend(chart.currentData()), (std::vector<std::string>{"row 0", "row 1", "row 2"}));
    // Unchecking drops the last row, "row 2", from both the controller's current data and the
    // widget. Checking again brings it back, so the full set has to outlive the filtered one.
    chart.projectWideValuesCheckBox().setChecked(false);
    EXPECT_EQ(legend(chart.currentData()), (std::vector<std::string>{"row 0", "row 1"}));
    EXPECT_EQ(chart.radarChart().data().dataSets.size(), 2u);
    chart.projectWideValuesCheckBox().setChecked(true);
    EXPECT_EQ(chart.radarChart().data().dataSets.size(), 3u);
    EXPECT_EQ(chart.data()->dataSets.size(), 3u);
    // The category labels come from the set.
    ASSERT_TRUE(chart.xAxisFormatter());
    EXPECT_EQ(chart.radarChart().xAxisFormatter, chart.xAxisFormatter());
    EXPECT_EQ(chart.xAxisFormatter()->stringForValue(1), "axis 1");
}

TEST(MetricRadarChart, TilesListEveryMetricOfEveryRowInRowOrder) {
    // The last metric has no value and still gets its tile, "p1".
    MetricRadarChartViewController chart(chartSet({row("d", {1, 2}), row("p", {3, std::nullopt})}));
    std::vector<QString> titles;
    for (MetricViewController* tile : chart.tiles())
        titles.push_back(tile->titleLabel().text());
    EXPECT_EQ(titles, (std::vector<QString>{"d0", "d1", "p0", "p1"}));

    // A set without rows keeps its title, and currentData() still holds a value, just one with no
    // data sets.
    MetricRadarChartViewController empty(chartSet({}));
    EXPECT_TRUE(empty.tiles().empty());
    EXPECT_EQ(empty.titleLabel().text(), "Content");
    EXPECT_TRUE(empty.currentData()->dataSets.empty());
}

TEST(MetricRadarChart, TheRingsFollowTheLargestValueUpToSix) {
    struct Case {
        const char* name;
        std::vector<std::optional<double>> values;
        int rings;
    };
    // The count is the largest finite value rounded down and held between 0 and 6: 3.7 gives 3, 10
    // gives 6 and -1 gives 0. NaN and infinity are passed over, so {nan, inf, 2} gives 2. With no
    // values at all the count is 6.
    const Case cases[] = {
        {"2.0", {1, 2.0, 0.5}, 2},
        {"3.7", {3.7, 1, 0}, 3},
        {"10", {10, 1, 1}, 6},
        {"none", {std::nullopt, std::nullopt, std::nullopt}, 6},
        {"all below 1", {0.5, 0.25, 0}, 0},
        {"negative", {-3, -1, -2}, 0},
        {"not finite", {nan, inf, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MetricRadarChartViewController chart(chartSet({row("n", c.values)}));
        EXPECT_EQ(chart.radarChart().ringCount(), c.rings);
    }
}

// The chart drawn into an image: each polygon's fill shows inside it, and hostile values draw
// without a point that is not a number.
QImage draw(RadarChartWidget& chart) {
    // The size must be set before the image is created, because the image copies it.
    chart.resize(300, 280);
    QImage image(chart.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the white ground has to be painted first. Rendering
    // with DrawChildren alone leaves out the window background, which would otherwise cover it.
    image.fill(Qt::white);
    chart.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(RadarChartWidget, PolygonsAreFilledInTheirColoursInsideTheWeb) {
    RadarChartWidget chart;
    RadarChartDataSet set;
    set.entries = {4, 4, 4, 4};
    set.colors = {RgbColor{0.8, 0.1, 0.1}};
    set.fillColor = RgbColor{0.8, 0.1, 0.1};
    set.label = "node";
    chart.setData({{set}});
    chart.labelCount = 4;
    const QImage image = draw(chart);
    // Half way along the first two spokes, between the rings' lines.
    const QPointF inside = (chart.pointFor(0, 1.5) + chart.pointFor(1, 1.5)) / 2;
    const QColor pixel = image.pixelColor(inside.toPoint());
    // The fill may be translucent. Red exceeds the other channels by about 178 at full opacity
    // (0.7 of 255), so a margin of 40 asks for an opacity of a little over a fifth.
    EXPECT_GT(pixel.red(), pixel.green() + 40);
    EXPECT_GT(pixel.red(), pixel.blue() + 40);
    // Outside the web the ground is untouched.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
}

TEST(RadarChartWidget, HostileDataDrawsWithoutRingsOrPointsThatAreNotNumbers) {
    struct Case {
        const char* name;
        std::vector<double> entries;
        int labelCount;
    };
    const Case cases[] = {
        {"no data", {}, 6},
        {"one axis", {3}, 3},
        {"two axes", {1, 2}, 2},
        {"no ring", {0.2, 0.5, 0.1}, 0},
        {"negative label count", {-1, -2, -3}, -2},
        {"not finite", {nan, inf, -inf, 2}, 2},
        {"huge", {1e308, 1, 1}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadarChartWidget chart;
        RadarChartDataSet set;
        set.entries = c.entries;
        chart.setData({{set}});
        chart.labelCount = c.labelCount;
        // The image is dropped: here it only matters that painting runs to the end with these
        // values.
        draw(chart);
        EXPECT_GE(chart.ringCount(), 0);
        EXPECT_TRUE(std::isfinite(chart.axisMaximum()));
        for (std::size_t axis = 0; axis < chart.axisCount(); ++axis) {
            // A NaN or infinite entry has no finite position to expect, so only the other axes are
            // checked. Indexing the entries by axis relies on axisCount() not exceeding their
            // number.
            if (!std::isfinite(c.entries[axis]))
                continue;
            const QPointF point = chart.pointFor(axis, c.entries[axis]);
            EXPECT_TRUE(std::isfinite(point.x()) && std::isfinite(point.y()));
        }
    }
}

} // namespace
} // namespace pelidor
