/*
 * Turns each row of a radar-chart metric set into one data set with its label and colours. The row
 * number is the shared key: it picks the legend entry, the outline colour and the fill colour, so
 * those lists must be in row order.
 */
#include "metrics/chart/MetricSetToChartDataConverterImpl.h"

#include "support/ColorText.h"

namespace pelidor {

namespace {

// The pointer leads into the list itself and is valid only while that list lives unchanged.
const std::string* entryAt(const std::vector<std::string>& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

RgbColor colorAt(const std::vector<std::string>& hexValues, std::size_t index) {
    const std::string* text = entryAt(hexValues, index);
    const auto color = text ? colorFromHexString(*text) : std::nullopt;
    return color.value_or(RgbColor{0.0, 0.0, 0.0, 1.0});
}

} // namespace

RadarChartData
MetricSetToChartDataConverterImpl::convert(const RadarChartRepresentableMetricSet& set) const {
    RadarChartData data;
    const auto& rows = set.metricDataSets();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        RadarChartDataSet dataSet;
        for (const auto& metric : rows[row]) {
            // Values 3, none, 5 give the entries 3, 5, so the 5 lands on the second axis.
            if (metric.value)
                dataSet.entries.push_back(*metric.value);
        }
        const std::string* legend = entryAt(set.legendEntries(), row);
        dataSet.label = legend ? *legend : std::string();
        dataSet.colors = {colorAt(set.borderColorHexValues(), row)};
        dataSet.fillColor = colorAt(set.fillColorHexValues(), row);
        data.dataSets.push_back(std::move(dataSet));
    }
    return data;
}

} // namespace pelidor
