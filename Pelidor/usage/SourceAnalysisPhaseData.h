#pragma once

#include "usage/PhaseRecord.h"

#include <cstdint>

namespace pelidor {

/// The usage record of the source phase.
struct SourceAnalysisPhaseData final : PhaseRecord<SourceAnalysisPhaseData> {
    static constexpr std::string_view eventName = "SourceAnalysisPhase";

    /// The source files of the project structure (modules and groups not counted).
    std::int64_t numberOfSourceFiles = 0;

    /// All fields equal.
    friend bool operator==(const SourceAnalysisPhaseData& a, const SourceAnalysisPhaseData& b) {
        return a.sameStamp(b) && a.numberOfSourceFiles == b.numberOfSourceFiles;
    }
};

} // namespace pelidor
