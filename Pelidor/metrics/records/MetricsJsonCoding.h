#pragma once

#include "metrics/records/InformationViewModel.h"
#include "metrics/records/Metric.h"
#include "metrics/records/MetricSet.h"
#include "metrics/records/NodeInformationViewModel.h"

#include <ordalis/support/JsonCoding.h>

#include <string>

namespace pelidor::metricsjson {

/// The JSON coders of the metric records, for this library and the document that embeds them:
/// they throw `ordalis::JsonError` and are wrapped by the `toJson`/`fromJson` members of each
/// type, which return a `Result`. `path` is the coding path of the value, for the error of a
/// non-finite number.

nlohmann::json encodeMetric(const Metric& metric, const std::string& path);
Metric decodeMetric(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeMetricSet(const MetricSet& set, const std::string& path);
/// A plain `MetricSet`, whatever extra keys the object holds.
MetricSetPtr decodeMetricSet(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeMetricSets(const std::vector<MetricSetPtr>& sets, const std::string& path);
std::vector<MetricSetPtr> decodeMetricSets(const ordalis::JsonDecoder& decoder);

/// The base fields, for the radar-chart reader.
struct MetricSetFields {
    std::string identifier;
    Date calculationDate;
    MetricSetSortIndex sortIndex = MetricSetSortIndex::content;
    std::vector<Metric> metrics;
};
MetricSetFields decodeMetricSetFields(const ordalis::JsonDecoder& decoder);
std::vector<Metric> decodeMetrics(const ordalis::JsonDecoder& decoder);
std::vector<std::string> decodeStrings(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeNodeInformation(const NodeInformationViewModel& node, const std::string& path);
NodeInformationViewModel decodeNodeInformation(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeInformationViewModel(const InformationViewModel& model,
                                          const std::string& path);
InformationViewModel decodeInformationViewModel(const ordalis::JsonDecoder& decoder);

} // namespace pelidor::metricsjson
