/*
 * Holds one phase's duration and counts, plus the field table that drives both JSON encoding and
 * decoding.
 */
#pragma once

#include <quenmarkapi/RecordCoding.h>

#include <cstdint>

namespace quenmarkapi {

/// The frameworks phase of a reported run.
struct FrameworksPhaseReport {
    double duration = 0;
    std::int64_t numberNodes = 0;
    std::int64_t numberEdges = 0;
    std::int64_t numberFrameworks = 0;
    std::int64_t numberFrameworkEntities = 0;

    // A member left out of this table is neither written nor read; after decoding it keeps its
    // default of 0.
    static constexpr auto fields() {
        return std::tuple(
            field("duration", &FrameworksPhaseReport::duration),
            field("numberNodes", &FrameworksPhaseReport::numberNodes),
            field("numberEdges", &FrameworksPhaseReport::numberEdges),
            field("numberFrameworks", &FrameworksPhaseReport::numberFrameworks),
            field("numberFrameworkEntities", &FrameworksPhaseReport::numberFrameworkEntities));
    }
};

} // namespace quenmarkapi
