#pragma once

#include "usage/PhaseRecord.h"

#include <cstdint>

namespace pelidor {

/// The usage record of the positioning phase: the size of the main groups' layouts.
struct PositioningPhaseData final : PhaseRecord<PositioningPhaseData> {
    static constexpr std::string_view eventName = "PositioningPhase";

    std::int64_t numberOfMainGroupNodes = 0;
    std::int64_t numberOfMainGroupEdges = 0;

    /// All fields equal.
    friend bool operator==(const PositioningPhaseData& a, const PositioningPhaseData& b) {
        return a.sameStamp(b) && a.numberOfMainGroupNodes == b.numberOfMainGroupNodes &&
               a.numberOfMainGroupEdges == b.numberOfMainGroupEdges;
    }
};

} // namespace pelidor
