/*
 * Holds a phase's duration and two counts with the table that maps them to JSON.
 */
#pragma once

#include <quenmarkapi/RecordCoding.h>

#include <cstdint>

namespace quenmarkapi {

/// The positioning phase of a reported run.
struct PositioningPhaseReport {
    double duration = 0;
    std::int64_t numberMainGroupNodes = 0;
    std::int64_t numberMainGroupEdges = 0;

    // These strings are the JSON keys, so changing one makes decodeReport reject reports written
    // under the old key.
    static constexpr auto fields() {
        return std::tuple(
            field("duration", &PositioningPhaseReport::duration),
            field("numberMainGroupNodes", &PositioningPhaseReport::numberMainGroupNodes),
            field("numberMainGroupEdges", &PositioningPhaseReport::numberMainGroupEdges));
    }
};

} // namespace quenmarkapi
