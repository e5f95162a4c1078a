#pragma once

#include "workflow/analysis/AnalysisService.h"
#include "workflow/run/AnalysisWorkflow.h"
#include "workflow/analysis/ProjectHierarchyConverter.h"
#include "workflow/run/TrackingDataConverter.h"

#include "graph/convert/CodeEntityConverter.h"

#include <ordalis/support/Subject.h>

#include <atomic>
#include <memory>
#include <vector>

namespace pelidor {

/// The workflow over an analysis service and the converter chain of the graph model.
class AnalysisWorkflowImpl final : public AnalysisWorkflow {
public:
    /// Owns the three collaborators and a new `CodeEntityConverterImpl`; starts without a
    /// delegate and turns every path of the service's `currentFilepath` into `reportProgress`
    /// for as long as it lives.
    AnalysisWorkflowImpl(std::unique_ptr<AnalysisService> analysisService,
                         std::unique_ptr<ProjectHierarchyConverter> projectHierarchyConverter,
                         std::unique_ptr<TrackingDataConverter> trackingDataConverter);
    /// As above with the given code-entity converter.
    AnalysisWorkflowImpl(std::unique_ptr<AnalysisService> analysisService,
                         std::unique_ptr<ProjectHierarchyConverter> projectHierarchyConverter,
                         std::unique_ptr<TrackingDataConverter> trackingDataConverter,
                         std::unique_ptr<CodeEntityConverter> codeEntityConverter);
    /// The demo run's workflow: over an `AnalysisServiceMock` whose dependencies lie at
    /// "MockFile.swift" line 0, a new `ProjectHierarchyConverterImpl` and a new
    /// `TrackingDataConverterImpl`.
    static std::unique_ptr<AnalysisWorkflowImpl> makeDemo();
    AnalysisWorkflowImpl(const AnalysisWorkflowImpl&) = delete;
    AnalysisWorkflowImpl& operator=(const AnalysisWorkflowImpl&) = delete;

    AnalysisWorkflowDelegate* delegate() const override;
    void setDelegate(AnalysisWorkflowDelegate* delegate) override;

    ordalis::StructureResult<AnalysisResult>
    runSourceAnalysis(const std::string& projectPath, const std::string& targetName,
                      const QUuid& analysisIdentifier) override;
    std::pair<std::shared_ptr<OutlineViewModel>, GraphViewModel>
    runVisualization(const AnalysisResult& result, const QUuid& analysisIdentifier) override;
    std::string errorText(const std::vector<CodeAnalysisError>& errors) const override;

    /// Hands `analyzing(filepath)` to the delegate, if one is set. Any thread.
    void reportProgress(const std::string& filepath);

    /// The text of one error. A source-analysis error gives four lines: file name, file path and
    /// line (each the localised label, ": " and the value, or the localised "not available"),
    /// then the code label, ":" and a line break before the source text. A module whose folders
    /// could not be looked up gives two lines: module name and reason. No final line break.
    static std::string errorDescription(const CodeAnalysisError& error);

private:
    std::unique_ptr<AnalysisService> m_analysisService;
    std::unique_ptr<ProjectHierarchyConverter> m_projectHierarchyConverter;
    std::unique_ptr<CodeEntityConverter> m_codeEntityConverter;
    std::unique_ptr<TrackingDataConverter> m_trackingDataConverter;
    // Read on the service's worker threads while a run announces files.
    std::atomic<AnalysisWorkflowDelegate*> m_delegate = nullptr;
    // Last, so that the subscription ends before the members it reaches.
    std::vector<ordalis::Subscription> m_subscriptions;
};

} // namespace pelidor
