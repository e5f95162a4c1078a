#pragma once

#include "workflow/run/AnalysisErrorViewModel.h"

#include <cstdint>
#include <string>
#include <variant>

namespace pelidor {

/// The cases of `LoadingStep`, in the order of the progress of a run.
namespace loading_step {
/// The analysis service is about to analyse the source file at `filepath`.
struct Analyzing {
    std::string filepath;
};
/// The source phase failed, or ended with analysis errors.
struct AnalysisFinishedWithErrors {
    AnalysisErrorViewModel error;
};
/// The run is complete.
struct Finished {
    /// The largest hierarchy level among the graph's nodes.
    std::int64_t maxHierarchyDepth = 0;
};
/// The source phase has ended.
struct Visualizing {};
/// The visualisation phase has ended.
struct CalculationOfPositioning {};
/// The positioning phase has ended.
struct StandardFrameworks {};
/// The frameworks phase has ended and the metrics are being calculated.
struct CalculationOfMetrics {};
} // namespace loading_step

/// One progress step of a run, as the loading and error sheets show it. Not stored.
using LoadingStep =
    std::variant<loading_step::Analyzing, loading_step::AnalysisFinishedWithErrors,
                 loading_step::Finished, loading_step::Visualizing,
                 loading_step::CalculationOfPositioning, loading_step::StandardFrameworks,
                 loading_step::CalculationOfMetrics>;

} // namespace pelidor
