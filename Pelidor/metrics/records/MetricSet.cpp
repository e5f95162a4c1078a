/*
 * Builds metric sets, compares them and converts them to and from JSON. The conversions run the
 * throwing coders of metricsjson inside graphjson helpers that give back a Result, so callers
 * receive errors as values.
 */
#include "metrics/records/MetricSet.h"

#include "graph/model/GraphJsonCoding.h"
#include "metrics/records/MetricsJsonCoding.h"

#include <algorithm>
#include <utility>

namespace pelidor {

MetricSet::MetricSet(std::string identifier, Date calculationDate, MetricSetSortIndex sortIndex,
                     std::vector<Metric> metrics)
    : m_identifier(std::move(identifier))
    , m_calculationDate(calculationDate)
    , m_sortIndex(sortIndex)
    , m_metrics(std::move(metrics)) {}

MetricSet::~MetricSet() = default;

ordalis::Result<nlohmann::json, ordalis::JsonError> MetricSet::toJson() const {
    return graphjson::catchingEncode([this] { return metricsjson::encodeMetricSet(*this, ""); });
}

ordalis::Result<MetricSetPtr, ordalis::JsonError>
MetricSet::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, metricsjson::decodeMetricSet);
}

bool operator==(const MetricSet& a, const MetricSet& b) {
    return a.m_identifier == b.m_identifier && a.m_metrics == b.m_metrics;
}

std::weak_ordering operator<=>(const MetricSet& a, const MetricSet& b) {
    return rawValue(a.m_sortIndex) <=> rawValue(b.m_sortIndex);
}

// Passing both end iterators makes lists of different lengths unequal instead of reading past the
// shorter one. Sets are dereferenced when both pointers are set; otherwise the pointers are
// compared, so null against a set is false.
bool sameMetricSets(const std::vector<MetricSetPtr>& a, const std::vector<MetricSetPtr>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const MetricSetPtr& x, const MetricSetPtr& y) { return x && y ? *x == *y : x == y; });
}

} // namespace pelidor
