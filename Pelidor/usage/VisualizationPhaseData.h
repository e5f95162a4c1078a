#pragma once

#include "usage/PhaseRecord.h"

#include <cstdint>
#include <map>

namespace pelidor {

/// The usage record of the visualisation phase: the shape of the project tree.
struct VisualizationPhaseData final : PhaseRecord<VisualizationPhaseData> {
    static constexpr std::string_view eventName = "VisualizationPhase";

    std::int64_t numberOfModules = 0;
    std::int64_t numberOfGroups = 0;
    std::int64_t numberOfSourceFiles = 0;
    /// All code entities of the analysis result.
    std::int64_t numberOfEntities = 0;
    /// Depth to the number of tree nodes at that depth; the roots are at depth 0.
    std::map<std::int64_t, std::int64_t> hierarchyDepths;

    /// All fields equal.
    friend bool operator==(const VisualizationPhaseData& a, const VisualizationPhaseData& b) {
        return a.sameStamp(b) && a.numberOfModules == b.numberOfModules &&
               a.numberOfGroups == b.numberOfGroups &&
               a.numberOfSourceFiles == b.numberOfSourceFiles &&
               a.numberOfEntities == b.numberOfEntities && a.hierarchyDepths == b.hierarchyDepths;
    }
};

} // namespace pelidor
