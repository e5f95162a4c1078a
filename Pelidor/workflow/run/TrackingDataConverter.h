#pragma once

#include "workflow/analysis/AnalysisResult.h"
#include "usage/FrameworksPhaseData.h"
#include "workflow/analysis/HierarchyInformation.h"
#include "usage/PositioningPhaseData.h"
#include "usage/SourceAnalysisPhaseData.h"
#include "usage/VisualizationPhaseData.h"

#include "graph/convert/Supernode.h"
#include "graph/model/GraphViewModel.h"

#include <ordalis/model/Node.h>

#include <QUuid>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace pelidor {

/// Builds the usage records of the first four phases of a run from the phase's results. Each
/// operation takes the run's identifier and the phase's start and end, read by the caller from
/// a monotonic clock, and sets `duration` to end minus start in seconds. None fails.
class TrackingDataConverter {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~TrackingDataConverter() = default;

    /// Counts the source files of `projectStructure` (the module nodes).
    virtual SourceAnalysisPhaseData
    makeSourceAnalysisPhaseData(const ordalis::NodeList& projectStructure,
                                const QUuid& analysisIdentifier, Clock::time_point start,
                                Clock::time_point end) const = 0;

    /// The counts and depth histogram of the result's project tree and its number of entities.
    virtual VisualizationPhaseData makeVisualizationPhaseData(const AnalysisResult& result,
                                                              const QUuid& analysisIdentifier,
                                                              Clock::time_point start,
                                                              Clock::time_point end) const = 0;

    /// The child entities and their `childEntityConnections` in the main group of each root: the
    /// first supernode with two or more child supernodes reached by going down single children.
    virtual PositioningPhaseData makePositioningPhaseData(const std::vector<SupernodePtr>& roots,
                                                          const QUuid& analysisIdentifier,
                                                          Clock::time_point start,
                                                          Clock::time_point end) const = 0;

    /// The nodes and edges of `graph` and the number of `detectedFrameworks` (framework name to
    /// matched names) and of their names.
    virtual FrameworksPhaseData makeFrameworksPhaseData(
        const GraphViewModel& graph,
        const std::map<std::string, std::vector<std::string>>& detectedFrameworks,
        const QUuid& analysisIdentifier, Clock::time_point start, Clock::time_point end) const = 0;
};

} // namespace pelidor
