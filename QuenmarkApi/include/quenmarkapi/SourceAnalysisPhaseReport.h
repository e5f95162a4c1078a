#pragma once

#include <quenmarkapi/RecordCoding.h>

#include <cstdint>

namespace quenmarkapi {

/// The source phase of a reported run. Durations are seconds.
struct SourceAnalysisPhaseReport {
    double duration = 0;
    std::int64_t numberSourceFiles = 0;

    static constexpr auto fields() {
        return std::tuple(
            field("duration", &SourceAnalysisPhaseReport::duration),
            field("numberSourceFiles", &SourceAnalysisPhaseReport::numberSourceFiles));
    }
};

} // namespace quenmarkapi
