#pragma once

#include "usage/PhaseRecord.h"

#include <cstdint>

namespace pelidor {

/// The usage record of the frameworks phase.
struct FrameworksPhaseData final : PhaseRecord<FrameworksPhaseData> {
    static constexpr std::string_view eventName = "FrameworksPhase";

    std::int64_t numberOfNodes = 0;
    std::int64_t numberOfEdges = 0;
    /// The detected system frameworks and the names matched in them, in all.
    std::int64_t numberOfFrameworks = 0;
    std::int64_t numberOfFrameworkEntities = 0;

    /// All fields equal.
    friend bool operator==(const FrameworksPhaseData& a, const FrameworksPhaseData& b) {
        return a.sameStamp(b) && a.numberOfNodes == b.numberOfNodes &&
               a.numberOfEdges == b.numberOfEdges && a.numberOfFrameworks == b.numberOfFrameworks &&
               a.numberOfFrameworkEntities == b.numberOfFrameworkEntities;
    }
};

} // namespace pelidor
