#pragma once

#include <cstdint>
#include <optional>

namespace pelidor {

/// The display order of the kinds of metric set, smaller first; the raw value is the JSON form.
enum class MetricSetSortIndex : std::int64_t {
    content = 0,
    contentAll = 1,
    edgesNumbers = 2,
    incomingEdges = 3,
    outgoingEdges = 4,
    edgesAll = 5,
    ccd = 6,
    ccdAll = 7,
};

/// The case of raw value `raw`, or nothing outside 0...7.
constexpr std::optional<MetricSetSortIndex> metricSetSortIndexFromRawValue(std::int64_t raw) {
    if (raw < 0 || raw > 7)
        return std::nullopt;
    return static_cast<MetricSetSortIndex>(raw);
}

constexpr std::int64_t rawValue(MetricSetSortIndex index) {
    return static_cast<std::int64_t>(index);
}

} // namespace pelidor
