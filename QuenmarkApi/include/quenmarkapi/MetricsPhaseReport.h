/*
 * Holds a phase's duration and graph counts with the table that maps them to JSON.
 */
#pragma once

#include <quenmarkapi/RecordCoding.h>

#include <cstdint>

namespace quenmarkapi {

/// The metrics phase of a reported run.
struct MetricsPhaseReport {
    // Must be finite, since encoding fails the whole report otherwise.
    double duration = 0;
    std::int64_t numberNodes = 0;
    std::int64_t numberEdges = 0;

    static constexpr auto fields() {
        return std::tuple(field("duration", &MetricsPhaseReport::duration),
                          field("numberNodes", &MetricsPhaseReport::numberNodes),
                          field("numberEdges", &MetricsPhaseReport::numberEdges));
    }
};

} // namespace quenmarkapi
