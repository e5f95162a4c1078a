/*
 * Declares the converter that condenses the results of a run's phases into usage records, with the
 * walk over the project tree that two of them share.
 */
#pragma once

#include "workflow/run/TrackingDataConverter.h"

namespace pelidor {

/// Without state: instances are interchangeable and may be used from any thread.
class TrackingDataConverterImpl final : public TrackingDataConverter {
public:
    // Walks the whole tree through hierarchyInformation but keeps just the source file count.
    SourceAnalysisPhaseData makeSourceAnalysisPhaseData(const ordalis::NodeList& projectStructure,
                                                        const QUuid& analysisIdentifier,
                                                        Clock::time_point start,
                                                        Clock::time_point end) const override;
    // Uses the same walk, so for an equal structure its source file count matches the source
    // record's; entities are counted from the result's own list.
    VisualizationPhaseData makeVisualizationPhaseData(const AnalysisResult& result,
                                                      const QUuid& analysisIdentifier,
                                                      Clock::time_point start,
                                                      Clock::time_point end) const override;
    // Roots that never branch into two or more child supernodes leave both counts unchanged.
    PositioningPhaseData makePositioningPhaseData(const std::vector<SupernodePtr>& roots,
                                                  const QUuid& analysisIdentifier,
                                                  Clock::time_point start,
                                                  Clock::time_point end) const override;
    // A framework without matched names still counts as a framework but adds no entity.
    FrameworksPhaseData makeFrameworksPhaseData(
        const GraphViewModel& graph,
        const std::map<std::string, std::vector<std::string>>& detectedFrameworks,
        const QUuid& analysisIdentifier, Clock::time_point start,
        Clock::time_point end) const override;

    /// The counts of `projectStructure`, its roots at depth 0.
    static HierarchyInformation hierarchyInformation(const ordalis::NodeList& projectStructure);
};

} // namespace pelidor
