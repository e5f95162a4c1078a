// What the panel, interaction and canvas benchmarks share: a calculator that calculates nothing and the
// generated project of 20,044 outline elements and graph nodes. Included by one source each.
#pragma once

#include "content/AnalysisContent.h"
#include "metrics/calculator/MetricsCalculator.h"

#include <memory>
#include <string>
#include <vector>

namespace pelidor::bench {

// Stands in where a MetricsCalculator is required: both subjects can be subscribed to, but nothing
// in this class publishes on them. The references it returns are to its own members, so it must
// outlive their users.
class IdleCalculator final : public MetricsCalculator {
public:
    ordalis::Subject<InformationViewModel>& calculatedMetrics() override { return m_values; }
    ordalis::Subject<MetricCalculationEvent>& metricsCalculationEvents() override {
        return m_events;
    }
    void calculate(MetricCalculationType, const GraphViewModel&) override {}

private:
    ordalis::Subject<InformationViewModel> m_values;
    ordalis::Subject<MetricCalculationEvent> m_events;
};

/// 4 modules x 10 groups x 25 files x 19 entities, plus the containers: 20,044 elements and as
/// many nodes, with the same paths.
inline void generateProject(AnalysisContent& content, std::vector<NodeIdentifier>& entityIds) {
    std::vector<OutlineElementPtr> outlineRoots;
    std::vector<NodeViewModelPtr> graphRoots;
    InformationViewModel information;
    // Creating a node also records its entry in information, which keeps the two one to one. Call
    // it once per node, and before information is moved into content at the end.
    auto node = [&](const std::string& path, const std::string& name, NodeType type,
                    std::int64_t level) {
        information.nodeInformation.push_back({NodeIdentifier{path}, type, {}});
        return NodeViewModel::create(NodeIdentifier{path}, 0, 0, 0, 0, 100, 100, name, type, level);
    };
    // The loops give 4 modules, 40 groups, 1,000 files and 19,000 entities, 20,044 in all.
    for (int m = 0; m < 4; ++m) {
        const std::string module = "Module" + std::to_string(m);
        auto moduleElement = OutlineElement::create(module, ProjectStructureType::module);
        auto moduleNode = node(module, module, NodeType::module, 1);
        for (int g = 0; g < 10; ++g) {
            // Group and file names repeat under each parent, so a node is told apart by its full
            // path, such as Module0/Group3/File7.swift.
            const std::string group = "Group" + std::to_string(g);
            auto groupElement = OutlineElement::create(group, ProjectStructureType::group);
            // The outline and the graph grow side by side, one element and one node per step, so
            // both have the same shape and order.
            OutlineElement::addChild(moduleElement, groupElement);
            auto groupNode = node(module + "/" + group, group, NodeType::group, 2);
            moduleNode->addSubNode(groupNode);
            for (int f = 0; f < 25; ++f) {
                const std::string file = "File" + std::to_string(f) + ".swift";
                auto fileElement = OutlineElement::create(file, ProjectStructureType::sourcefile);
                OutlineElement::addChild(groupElement, fileElement);
                const std::string filePath = groupNode->id.fullPath + "/" + file;
                auto fileNode = node(filePath, file, NodeType::sourceFile, 3);
                groupNode->addSubNode(fileNode);
                for (int e = 0; e < 19; ++e) {
                    // All four loop indexes go into the name, as in Entity0_3_7_12, so entity
                    // names are unique even without their path.
                    const std::string entity = "Entity" + std::to_string(m) + "_" +
                                               std::to_string(g) + "_" + std::to_string(f) + "_" +
                                               std::to_string(e);
                    OutlineElement::addChild(
                        fileElement, OutlineElement::create(entity, ProjectStructureType::entity));
                    auto entityNode = node(filePath + "/" + entity, entity, NodeType::entity, 4);
                    fileNode->addSubNode(entityNode);
                    // Only entities are listed, not their containers. The 19,000 ids are appended,
                    // so whatever the caller's vector held before stays in front.
                    entityIds.push_back(entityNode->id);
                }
            }
        }
        outlineRoots.push_back(moduleElement);
        graphRoots.push_back(moduleNode);
    }
    content.projectStructureViewModel = std::make_shared<OutlineViewModel>(outlineRoots);
    content.graphViewModel = GraphViewModel(graphRoots, {});
    content.informationViewModel = std::move(information);
}

} // namespace pelidor::bench
