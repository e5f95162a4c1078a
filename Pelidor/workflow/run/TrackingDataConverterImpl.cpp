/*
 * Turns the results of four phases of a run into usage records. Each make function first gets a
 * record stamped with the duration and the run's identifier, then fills in counts read from its
 * phase's result. The source and visualisation records share one walk over the project tree,
 * hierarchyInformation, while the positioning record goes down the supernode tree by itself.
 * Nothing is kept between calls.
 */
#include "workflow/run/TrackingDataConverterImpl.h"

#include <ordalis/model/Group.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/SourceFile.h>

#include <cstddef>
#include <utility>

namespace pelidor {

namespace {

double seconds(TrackingDataConverter::Clock::time_point start,
               TrackingDataConverter::Clock::time_point end) {
    return std::chrono::duration<double>(end - start).count();
}

// Needs a record type that can be default-constructed and has duration and analysisIdentifier
// members; the other fields keep their initial values for the caller to set or add to.
template <typename Record>
Record stamped(const QUuid& analysisIdentifier, TrackingDataConverter::Clock::time_point start,
               TrackingDataConverter::Clock::time_point end) {
    Record record;
    record.duration = seconds(start, end);
    record.analysisIdentifier = analysisIdentifier;
    return record;
}

std::int64_t count(std::size_t size) {
    return static_cast<std::int64_t>(size);
}

} // namespace

HierarchyInformation
TrackingDataConverterImpl::hierarchyInformation(const ordalis::NodeList& projectStructure) {
    HierarchyInformation information;
    // A work list instead of recursion: project files can nest groups deeply.
    std::vector<std::pair<const ordalis::Node*, std::int64_t>> pending;
    // Roots here and children below are pushed in reverse, so that popping from the back visits
    // siblings in their own order and a parent before its children.
    for (auto root = projectStructure.rbegin(); root != projectStructure.rend(); ++root)
        pending.emplace_back(root->get(), 0);
    while (!pending.empty()) {
        // A copy, as pop_back destroys the entry and the pushes below may move the storage.
        const auto [node, depth] = pending.back();
        pending.pop_back();
        // A null entry counts nowhere, not even in the depths.
        if (!node)
            continue;
        // Counts a node of any kind, so the depths can add up to more than the three totals below.
        // A root module holding one group with two source files gives 1 at depth 0, 1 at depth 1
        // and 2 at depth 2.
        ++information.hierarchyDepths[depth];
        if (node->valueAs<ordalis::Module>())
            ++information.numberOfModules;
        else if (node->valueAs<ordalis::Group>())
            ++information.numberOfGroups;
        else if (node->valueAs<ordalis::SourceFile>())
            ++information.numberOfSourceFiles;
        const auto& children = node->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.emplace_back(child->get(), depth + 1);
    }
    return information;
}

SourceAnalysisPhaseData TrackingDataConverterImpl::makeSourceAnalysisPhaseData(
    const ordalis::NodeList& projectStructure, const QUuid& analysisIdentifier,
    Clock::time_point start, Clock::time_point end) const {
    auto record = stamped<SourceAnalysisPhaseData>(analysisIdentifier, start, end);
    record.numberOfSourceFiles = hierarchyInformation(projectStructure).numberOfSourceFiles;
    return record;
}

VisualizationPhaseData TrackingDataConverterImpl::makeVisualizationPhaseData(
    const AnalysisResult& result, const QUuid& analysisIdentifier, Clock::time_point start,
    Clock::time_point end) const {
    auto record = stamped<VisualizationPhaseData>(analysisIdentifier, start, end);
    HierarchyInformation information = hierarchyInformation(result.projectStructure);
    record.numberOfModules = information.numberOfModules;
    record.numberOfGroups = information.numberOfGroups;
    record.numberOfSourceFiles = information.numberOfSourceFiles;
    record.numberOfEntities = count(result.codeEntities.size());
    record.hierarchyDepths = std::move(information.hierarchyDepths);
    return record;
}

PositioningPhaseData TrackingDataConverterImpl::makePositioningPhaseData(
    const std::vector<SupernodePtr>& roots, const QUuid& analysisIdentifier,
    Clock::time_point start, Clock::time_point end) const {
    auto record = stamped<PositioningPhaseData>(analysisIdentifier, start, end);
    for (const auto& root : roots) {
        const Supernode* mainGroup = root.get();
        // Skips wrappers that merely hold one child: a root whose single child has two children of
        // its own yields that child.
        while (mainGroup && mainGroup->childSupernodes.size() == 1)
            mainGroup = mainGroup->childSupernodes.front().get();
        // A chain that ends in a childless supernode or a null pointer has no main group, so this
        // root adds nothing.
        if (!mainGroup || mainGroup->childSupernodes.empty())
            continue;
        // Summed over the roots: main groups with 3 and 5 child entities give 8.
        record.numberOfMainGroupNodes += count(mainGroup->childEntities.size());
        record.numberOfMainGroupEdges += count(mainGroup->childEntityConnections);
    }
    return record;
}

FrameworksPhaseData TrackingDataConverterImpl::makeFrameworksPhaseData(
    const GraphViewModel& graph,
    const std::map<std::string, std::vector<std::string>>& detectedFrameworks,
    const QUuid& analysisIdentifier, Clock::time_point start, Clock::time_point end) const {
    auto record = stamped<FrameworksPhaseData>(analysisIdentifier, start, end);
    record.numberOfNodes = count(graph.nodesAsList.size());
    record.numberOfEdges = count(graph.edges.size());
    record.numberOfFrameworks = count(detectedFrameworks.size());
    // Names are summed per framework, so one listed under two frameworks counts twice; lists of 2
    // and 3 names give 5.
    for (const auto& [framework, names] : detectedFrameworks)
        record.numberOfFrameworkEntities += count(names.size());
    return record;
}

} // namespace pelidor
