#pragma once

#include <string>
#include <utility>

namespace pelidor {

/// The progress of a calculation. `previousMetricsOutdated` comes first, and only for a
/// `complete` calculation. A calculation that ran out of room ends with `calculationFailed`
/// and its reason instead of `calculationEnded`.
struct MetricCalculationEvent {
    enum Kind { calculationStarted, calculationEnded, previousMetricsOutdated, calculationFailed };

    /// Not explicit: an event without a reason reads as its kind.
    MetricCalculationEvent(Kind eventKind, std::string failureReason = {})
        : kind(eventKind)
        , reason(std::move(failureReason)) {}

    Kind kind;
    /// Why a `calculationFailed` calculation stopped ("out of memory", "too large: ..."); empty
    /// for the other kinds.
    std::string reason;

    friend bool operator==(const MetricCalculationEvent&, const MetricCalculationEvent&) = default;
};

} // namespace pelidor
