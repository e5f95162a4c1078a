/*
 * Checks how metric sets become radar chart data and how axis values become text. The converter
 * turns each row of metrics into one data set and picks its legend entry and colours by the row's
 * index, filling gaps with an empty label or opaque black. The axis formatters map a number to a
 * label or a whole number and give empty text for what they cannot show.
 */
#include "metrics/chart/DataSetValueFormatter.h"
#include "metrics/chart/MetricSetToChartDataConverterImpl.h"
#include "metrics/chart/XAxisFormatter.h"
#include "metrics/chart/YAxisFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelidor {
namespace {

Metric valued(double value) {
    return Metric{"m", "", value, std::nullopt};
}

// Has text but no number, so the converter finds nothing to plot for it.
const Metric noValue{"m", "", std::nullopt, "text"};
const RgbColor black{0.0, 0.0, 0.0, 1.0};

TEST(RadarChartConverterTests, OneDataSetPerRowWithItsLegendAndColours) {
    struct Case {
        const char* name;
        std::vector<std::vector<Metric>> rows;
        std::vector<std::string> legend;
        std::vector<std::string> borders;
        std::vector<std::string> fills;
        // Plotted values by row. A metric without a value is skipped, not plotted as zero, so a
        // row of 1, none, 3 gives {1, 3} and the 3 moves to the second place.
        std::vector<std::vector<double>> entries;
        std::vector<std::string> labels;
        std::vector<RgbColor> borderColors;
        std::vector<RgbColor> fillColors;
    } cases[] = {
        {"two rows of three",
         {{valued(1), valued(2), valued(3)}, {valued(4), valued(5), valued(6)}},
         {"direct", "total", "unused"},
         {"#00FF00", "#FF0000", "#0000FF"},
         {"#00FF00", "#FF0000", "#0000FF"},
         {{1, 2, 3}, {4, 5, 6}},
         {"direct", "total"},
         {{0, 1, 0, 1}, {1, 0, 0, 1}},
         {{0, 1, 0, 1}, {1, 0, 0, 1}}},
        {"a metric without a value gives no entry",
         {{valued(1), noValue, valued(3)}},
         {"l"},
         {"#FFFFFF"},
         {"#FFFFFF"},
         {{1, 3}},
         {"l"},
         {{1, 1, 1, 1}},
         {{1, 1, 1, 1}}},
        {"unreadable colours are black",
         {{valued(1)}, {valued(2)}},
         {"a", "b"},
         {"", "GG0000"},
         {"#FFFFF", "FF"},
         {{1}, {2}},
         {"a", "b"},
         {black, black},
         {black, black}},
        {"short legend and colour lists",
         {{valued(1)}, {valued(2)}},
         {"a"},
         {},
         {"#FF0000"},
         {{1}, {2}},
         {"a", ""},
         {black, black},
         {{1, 0, 0, 1}, black}},
        {"no rows", {}, {}, {}, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadarChartRepresentableMetricSet set("s", MetricSetSortIndex::content, "t", c.rows,
                                                   {"x", "y", "z"}, c.legend, c.borders, c.fills);
        const auto data = MetricSetToChartDataConverterImpl().convert(set);
        // Stops on a wrong count, since the loop indexes the expected lists by the data set's
        // position.
        ASSERT_EQ(data.dataSets.size(), c.entries.size());
        for (std::size_t i = 0; i < data.dataSets.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& dataSet = data.dataSets[i];
            EXPECT_EQ(dataSet.entries, c.entries[i]);
            EXPECT_EQ(dataSet.label, c.labels[i]);
            EXPECT_EQ(dataSet.colors, std::vector<RgbColor>{c.borderColors[i]});
            EXPECT_EQ(dataSet.fillColor, c.fillColors[i]);
            EXPECT_EQ(dataSet.lineWidth, 2.0);
            EXPECT_TRUE(dataSet.drawFilled);
        }
    }
}

TEST(ChartFormatterTests, AxisTexts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const XAxisFormatter x({"A", "B", "C"});
    const XAxisFormatter none({});
    const YAxisFormatter y;
    // The X axis cuts the value to an index, so 2.9 gives C. An index equal to the label count
    // wraps to the first label, so 3 gives A, but 4 gives nothing, as does 0 when there are no
    // labels. Negative values are ruled out before the cut, or -0.5 would become 0 and show A. The
    // Y axis cuts toward zero and stays within 64 bits: -2^63 still fits, while 9.3e18 is past the
    // limit.
    struct Case {
        const AxisValueFormatter& formatter;
        double value;
        const char* expected;
    } cases[] = {
        {x, 0, "A"},      {x, 2.9, "C"},
        {x, 3, "A"},      {x, 4, ""},
        {x, -0.5, ""},    {x, -1, ""},
        {x, nan, ""},     {x, inf, ""},
        {x, 1e300, ""},   {none, 0, ""},
        {none, 1, ""},    {y, 4.7, "4"},
        {y, 12, "12"},    {y, -1.5, "-1"},
        {y, -0.5, "0"},   {y, nan, ""},
        {y, -inf, ""},    {y, 9.3e18, ""},
        {y, -9.3e18, ""}, {y, -9223372036854775808.0, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.formatter.stringForValue(c.value), c.expected);
    }
    // Even an ordinary value gives no text here.
    EXPECT_EQ(DataSetValueFormatter().stringForValue(3.5, 0), "");
}

} // namespace
} // namespace pelidor
