#pragma once

#include "metrics/records/MetricSet.h"

#include <memory>
#include <string>
#include <vector>

namespace ordalis {
class JsonDecoder;
}

namespace pelidor {

class RadarChartRepresentableMetricSet;
using RadarChartMetricSetPtr = std::shared_ptr<const RadarChartRepresentableMetricSet>;

/// A metric set that also carries what a radar chart needs. Its `metrics` are its rows
/// concatenated, row after row. Producers give the legend and both colour lists at least one
/// entry per row; the chart converter copes when they do not. Immutable.
class RadarChartRepresentableMetricSet final : public MetricSet {
public:
    /// Stores the radar fields; `metrics` becomes the rows concatenated and the calculation
    /// date is now.
    RadarChartRepresentableMetricSet(std::string identifier, MetricSetSortIndex sortIndex,
                                     std::string title,
                                     std::vector<std::vector<Metric>> metricDataSets,
                                     std::vector<std::string> xAxisLabels,
                                     std::vector<std::string> legendEntries,
                                     std::vector<std::string> borderColorHexValues,
                                     std::vector<std::string> fillColorHexValues);

    const std::string& title() const { return m_title; }
    /// One row per data series; within a row one metric per axis; a metric without a value
    /// gives no point.
    const std::vector<std::vector<Metric>>& metricDataSets() const { return m_metricDataSets; }
    const std::vector<std::string>& xAxisLabels() const { return m_xAxisLabels; }
    const std::vector<std::string>& legendEntries() const { return m_legendEntries; }
    /// "#RRGGBB" colour texts, one per row.
    const std::vector<std::string>& borderColorHexValues() const { return m_borderColorHexValues; }
    const std::vector<std::string>& fillColorHexValues() const { return m_fillColorHexValues; }

    /// Reads a radar-chart set directly: the four base keys (as for `MetricSet`) plus "title",
    /// "metricDataSets", "xAxisLabels", "legendEntries", "borderColors" and "fillColors", all
    /// required. Stored documents never hold this form (sets are written as their base record).
    static ordalis::Result<RadarChartMetricSetPtr, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});

private:
    struct RadarFields;
    /// Every field as given; for reading.
    RadarChartRepresentableMetricSet(std::string identifier, Date calculationDate,
                                     MetricSetSortIndex sortIndex, std::vector<Metric> metrics,
                                     RadarFields fields);
    static RadarChartMetricSetPtr decode(const ordalis::JsonDecoder& decoder);

    std::string m_title;
    std::vector<std::vector<Metric>> m_metricDataSets;
    std::vector<std::string> m_xAxisLabels;
    std::vector<std::string> m_legendEntries;
    std::vector<std::string> m_borderColorHexValues;
    std::vector<std::string> m_fillColorHexValues;
};

} // namespace pelidor
