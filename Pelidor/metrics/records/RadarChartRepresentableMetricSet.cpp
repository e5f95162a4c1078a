/*
 * Builds radar-chart metric sets in two ways. The public constructor takes the chart data,
 * flattens the rows into the base class's metrics and stamps the current time. Reading goes from
 * fromJson to decode, which collects the base fields with the shared metricsjson reader, gathers
 * the chart fields in a RadarFields and hands both to the private constructor, which stores them
 * unchanged.
 */
#include "metrics/records/RadarChartRepresentableMetricSet.h"

#include "graph/model/GraphJsonCoding.h"
#include "metrics/records/MetricsJsonCoding.h"

#include <utility>

namespace pelidor {

namespace {

// Copies the rows one behind the other in their order: [a, b] and [c] give [a, b, c], and an empty
// row adds nothing. The input stays intact because the public constructor still needs the rows for
// m_metricDataSets.
std::vector<Metric> concatenated(const std::vector<std::vector<Metric>>& rows) {
    std::vector<Metric> metrics;
    for (const auto& row : rows)
        metrics.insert(metrics.end(), row.begin(), row.end());
    return metrics;
}

} // namespace

// Groups the chart fields so that decode can fill them by name and pass them on as one argument.
struct RadarChartRepresentableMetricSet::RadarFields {
    std::string title;
    std::vector<std::vector<Metric>> metricDataSets;
    std::vector<std::string> xAxisLabels;
    std::vector<std::string> legendEntries;
    std::vector<std::string> borderColorHexValues;
    std::vector<std::string> fillColorHexValues;
};

// The base class is initialised before the members, so concatenated reads metricDataSets before
// the rows are moved into m_metricDataSets. Moving them any earlier would leave the base without
// metrics.
RadarChartRepresentableMetricSet::RadarChartRepresentableMetricSet(
    std::string identifier, MetricSetSortIndex sortIndex, std::string title,
    std::vector<std::vector<Metric>> metricDataSets, std::vector<std::string> xAxisLabels,
    std::vector<std::string> legendEntries, std::vector<std::string> borderColorHexValues,
    std::vector<std::string> fillColorHexValues)
    : MetricSet(std::move(identifier), Date::now(), sortIndex, concatenated(metricDataSets))
    , m_title(std::move(title))
    , m_metricDataSets(std::move(metricDataSets))
    , m_xAxisLabels(std::move(xAxisLabels))
    , m_legendEntries(std::move(legendEntries))
    , m_borderColorHexValues(std::move(borderColorHexValues))
    , m_fillColorHexValues(std::move(fillColorHexValues)) {}

// Takes the metrics as an argument instead of flattening the rows, and the date as read, so that
// loading a set does not stamp it with the current time.
RadarChartRepresentableMetricSet::RadarChartRepresentableMetricSet(std::string identifier,
                                                                   Date calculationDate,
                                                                   MetricSetSortIndex sortIndex,
                                                                   std::vector<Metric> metrics,
                                                                   RadarFields fields)
    : MetricSet(std::move(identifier), calculationDate, sortIndex, std::move(metrics))
    , m_title(std::move(fields.title))
    , m_metricDataSets(std::move(fields.metricDataSets))
    , m_xAxisLabels(std::move(fields.xAxisLabels))
    , m_legendEntries(std::move(fields.legendEntries))
    , m_borderColorHexValues(std::move(fields.borderColorHexValues))
    , m_fillColorHexValues(std::move(fields.fillColorHexValues)) {}

// Reads everything into locals before the set is allocated, so an exception from a missing key
// leaves no half-built object behind.
RadarChartMetricSetPtr
RadarChartRepresentableMetricSet::decode(const ordalis::JsonDecoder& decoder) {
    metricsjson::MetricSetFields base = metricsjson::decodeMetricSetFields(decoder);
    RadarFields fields;
    fields.title = decoder.field("title").string();
    for (const auto& row : decoder.field("metricDataSets").array())
        fields.metricDataSets.push_back(metricsjson::decodeMetrics(row));
    fields.xAxisLabels = metricsjson::decodeStrings(decoder.field("xAxisLabels"));
    fields.legendEntries = metricsjson::decodeStrings(decoder.field("legendEntries"));
    // The colour keys differ from the member names: "borderColors" and "fillColors" fill the two
    // hex value lists.
    fields.borderColorHexValues = metricsjson::decodeStrings(decoder.field("borderColors"));
    fields.fillColorHexValues = metricsjson::decodeStrings(decoder.field("fillColors"));
    // The constructor is private, so make_shared cannot reach it.
    return RadarChartMetricSetPtr(new RadarChartRepresentableMetricSet(
        std::move(base.identifier), base.calculationDate, base.sortIndex, std::move(base.metrics),
        std::move(fields)));
}

ordalis::Result<RadarChartMetricSetPtr, ordalis::JsonError>
RadarChartRepresentableMetricSet::fromJson(const nlohmann::json& json,
                                           const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, decode);
}

} // namespace pelidor
