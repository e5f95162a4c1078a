#pragma once

#include "metrics/records/Metric.h"
#include "metrics/records/MetricSetSortIndex.h"
#include "support/Date.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {

class MetricSet;
/// Metric sets are immutable and shared: the calculator's output, the stored content and the
/// panels may hold the same set, on any thread.
using MetricSetPtr = std::shared_ptr<const MetricSet>;

/// The metrics one factory computed for one node, or for the whole project, at one moment.
/// Immutable after construction. A set may be a `RadarChartRepresentableMetricSet`; readers
/// tell them apart with `dynamic_cast`.
class MetricSet {
public:
    MetricSet(std::string identifier, Date calculationDate, MetricSetSortIndex sortIndex,
              std::vector<Metric> metrics);
    virtual ~MetricSet();
    MetricSet(const MetricSet&) = delete;
    MetricSet& operator=(const MetricSet&) = delete;

    /// The kind of set ("EdgesInformationFactory/numberMetric"); a merge keeps one per kind.
    const std::string& identifier() const { return m_identifier; }
    Date calculationDate() const { return m_calculationDate; }
    MetricSetSortIndex sortIndex() const { return m_sortIndex; }
    /// The values, in display order.
    const std::vector<Metric>& metrics() const { return m_metrics; }

    /// {"identifier", "calculationDate" (seconds since 2001), "sortIndex", "metrics"}; a
    /// radar-chart set writes exactly these four keys too. A non-finite number fails, naming
    /// it.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    /// Reads the form above into a plain set (all four keys required; "sortIndex" 0...7).
    /// Never throws; `codingPath` leads the path of an error.
    static ordalis::Result<MetricSetPtr, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});

    /// Equal identifiers and equal metrics; dates, sort indexes and radar fields take no part.
    friend bool operator==(const MetricSet& a, const MetricSet& b);
    /// By sort index only: sets of equal sort index are equivalent even when not equal.
    friend std::weak_ordering operator<=>(const MetricSet& a, const MetricSet& b);

private:
    std::string m_identifier;
    Date m_calculationDate;
    MetricSetSortIndex m_sortIndex;
    std::vector<Metric> m_metrics;
};

/// Element-wise equality of two lists of sets (the sets compared, not the pointers); two null
/// pointers are equal.
bool sameMetricSets(const std::vector<MetricSetPtr>& a, const std::vector<MetricSetPtr>& b);

} // namespace pelidor
