/*
 * Builds a document in which the real interaction, history, information and converter services
 * work on one shared AnalysisContent, while the calculator, the panels and the queue are under the
 * test's control. Values sent on the calculator's subjects enter the service, which queues its
 * work, changes the content and calls the panels; RecordingPanels notes the calls and keeps the
 * last model of each kind. Call attachPanels before the step to be observed and settle after it,
 * since queued work does not run by itself.
 */
#pragma once

#include "annotations/history/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "metrics/calculator/MetricsCalculator.h"
#include "support/ManualQueue.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include "Pelidor/editing/GraphServiceTestGraphs.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor::testing {

/// Counts the calculations asked for; sends only what a test sends on its subjects.
class CountingCalculator final : public MetricsCalculator {
public:
    // Returned by reference, so a test that sends on `values` reaches whoever subscribed through
    // this method.
    ordalis::Subject<InformationViewModel>& calculatedMetrics() override { return values; }
    ordalis::Subject<MetricCalculationEvent>& metricsCalculationEvents() override { return events; }
    // Notes the type and sends nothing back, so a calculation neither starts nor ends until the
    // test sends the events itself.
    void calculate(MetricCalculationType type, const GraphViewModel&) override {
        calls.push_back(type);
    }

    ordalis::Subject<InformationViewModel> values;
    ordalis::Subject<MetricCalculationEvent> events;
    std::vector<MetricCalculationType> calls;
};

/// Every panel of a document window at once; `log` names each hand-over in order.
class RecordingPanels final : public ProjectStructureServiceDelegate,
                              public TagServiceDelegate,
                              public GraphServiceDelegate,
                              public InformationServiceDelegate,
                              public FrameworkServiceDelegate {
public:
    // Shares the pointer rather than the contents, which lets a test check whether the panel got
    // the stored outline or a filtered one.
    void update(const std::shared_ptr<OutlineViewModel>& outlineViewModel) override {
        log.push_back("outline");
        outline = outlineViewModel;
    }
    void update(const std::vector<TagCellViewModel>& tagsViewModel) override {
        log.push_back("tags");
        tags = tagsViewModel;
    }
    // Copies the graph, so tests compare its contents and not its identity.
    void update(const GraphViewModel& graphViewModel) override {
        log.push_back("graph");
        graph = graphViewModel;
    }
    void show(const std::vector<NodeViewModelPtr>& selectedNodes) override {
        log.push_back("show");
        selected = selectedNodes;
    }
    // Carries no model, so the log entry is its only trace.
    void resetNodeCache() override { log.push_back("reset"); }
    void update(const SelectedInformationViewModel& viewModel) override {
        log.push_back("information");
        information = viewModel;
    }
    void reloadFrameworks(const std::vector<FrameworkCellViewModel>& rows) override {
        log.push_back("frameworks");
        frameworks = rows;
    }

    // Clearing the log leaves the models below untouched, so a model may come from an earlier step
    // than the log suggests.
    std::vector<std::string> log;
    std::shared_ptr<OutlineViewModel> outline;
    std::vector<TagCellViewModel> tags;
    // Unset means never handed over, which is not the same as having received an empty graph.
    std::optional<GraphViewModel> graph;
    std::vector<NodeViewModelPtr> selected;
    std::optional<SelectedInformationViewModel> information;
    std::vector<FrameworkCellViewModel> frameworks;
};

/// A document with the graph and outline of module M: x.swift holds A and BImplementation,
/// y.swift holds CImplementation and D.
struct InteractionDocument {
    // With false, the graph and the outline stay unset and `module` is null, as in a document
    // without a project.
    explicit InteractionDocument(bool withProject = true) {
        if (withProject) {
            module = makeNode("M", NodeType::module);
            auto x = addChild(module, "x.swift", NodeType::sourceFile, 0, 0);
            addChild(x, "A", NodeType::entity, 0, 0);
            addChild(x, "BImplementation", NodeType::entity, 1, 0);
            auto y = addChild(module, "y.swift", NodeType::sourceFile, 1, 0);
            addChild(y, "CImplementation", NodeType::entity, 0, 0);
            addChild(y, "D", NodeType::entity, 1, 0);
            content->graphViewModel = GraphViewModel({module}, {});

            // Repeats the names of the graph, so a path such as M/x.swift/A finds its counterpart
            // in both models. A node added to one must be added to the other.
            auto m = OutlineElement::create("M", ProjectStructureType::module);
            for (const auto& [file, entities] :
                 std::vector<std::pair<std::string, std::vector<std::string>>>{
                     {"x.swift", {"A", "BImplementation"}},
                     {"y.swift", {"CImplementation", "D"}}}) {
                auto element = OutlineElement::create(file, ProjectStructureType::sourcefile);
                OutlineElement::addChild(m, element);
                for (const auto& entity : entities)
                    OutlineElement::addChild(
                        element, OutlineElement::create(entity, ProjectStructureType::entity));
            }
            content->projectStructureViewModel =
                std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{m});
        }
        auto calculatorOwned = std::make_unique<CountingCalculator>();
        // Taken before the unique_ptr is moved away. The service owns the calculator from then on,
        // so this pointer must not be used once the service is gone.
        calculator = calculatorOwned.get();
        history = std::make_shared<HistoryServiceImpl>(content, queue);
        // The same queue fills both queue arguments, so one drain runs the work sent to either of
        // them, in a single thread.
        service = InteractionServiceImpl::make({content, std::make_unique<InformationServiceImpl>(),
                                                history, std::move(calculatorOwned),
                                                std::make_unique<TrackingDataConverterImpl>(),
                                                &queue, &queue});
    }

    // Setting a delegate can hand over the current state at once. Draining and then clearing drops
    // those calls, so the log starts empty, though the models received stay.
    void attachPanels() {
        service->setProjectStructureServiceDelegate(&panels);
        service->setTagServiceDelegate(&panels);
        service->setGraphServiceDelegate(&panels);
        service->setInformationServiceDelegate(&panels);
        service->setFrameworkServiceDelegate(&panels);
        queue.drain();
        panels.log.clear();
    }

    /// Ends the pass of the event loop: queued hand-overs run and the undo step closes.
    void settle() { queue.drain(); }
    // The first settle closes an undo step that is still open, so undo takes back the whole of it.
    // The second delivers the panel calls that undoing has queued.
    void undo() {
        settle();
        history->undo();
        settle();
    }
    // Settles on both sides for the same reasons as undo().
    void redo() {
        settle();
        history->redo();
        settle();
    }
    /// Forgets the history made so far, keeping its effects.
    void forgetHistory() {
        // Must come before the clearing: a step still open would otherwise be closed later and
        // appear in the history again.
        settle();
        history->clear();
    }

    // Compares full paths, such as "M/x.swift/A", and returns the stored node itself, or null if
    // none has that path. The document must have a graph, which is dereferenced unchecked.
    NodeViewModelPtr node(const std::string& path) const {
        for (const auto& candidate : content->graphViewModel->nodesAsList) {
            if (candidate->id.fullPath == path)
                return candidate;
        }
        return nullptr;
    }

    // Gives the types in the order in which the content keeps its history.
    std::vector<ActionType> entries() const {
        std::vector<ActionType> types;
        for (const auto& entry : content->history)
            types.push_back(entry->type);
        return types;
    }

    // Declared first and so destroyed last, after the service that was given pointers to it.
    ManualQueue queue;
    std::shared_ptr<AnalysisContent> content = std::make_shared<AnalysisContent>("p", "t");
    NodeViewModelPtr module;
    // Not owned; see the constructor.
    CountingCalculator* calculator = nullptr;
    std::shared_ptr<HistoryServiceImpl> history;
    std::shared_ptr<InteractionServiceImpl> service;
    RecordingPanels panels;
};

} // namespace pelidor::testing
