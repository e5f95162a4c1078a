#pragma once

#include "workflow/analysis/AnalysisResult.h"
#include "workflow/run/AnalysisWorkflowDelegate.h"
#include "workflow/analysis/CodeAnalysisError.h"

#include "content/OutlineViewModel.h"
#include "graph/model/GraphViewModel.h"

#include <ordalis/structure/StructureAnalyzer.h>

#include <QUuid>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelidor {

/// The first three phases of one analysis run (source, visualisation, positioning), with their
/// progress steps and phase records, and the texts of the analysis errors. One workflow serves
/// one run, its phases called one at a time on the run's thread.
class AnalysisWorkflow {
public:
    virtual ~AnalysisWorkflow() = default;

    /// The receiver of steps and records, or null (then they are dropped and the phases still
    /// run to their end). Not owned: it must outlive the workflow or be reset first. Set it
    /// while no phase runs.
    virtual AnalysisWorkflowDelegate* delegate() const = 0;
    virtual void setDelegate(AnalysisWorkflowDelegate* delegate) = 0;

    /// Reads the structure of `targetName` in the project at `projectPath` and analyses its
    /// source files, announcing each as an `analyzing` step; then the source record and the
    /// `visualizing` step. The structure reader's error is returned before any step or record.
    virtual ordalis::StructureResult<AnalysisResult>
    runSourceAnalysis(const std::string& projectPath, const std::string& targetName,
                      const QUuid& analysisIdentifier) = 0;

    /// Builds the outline and the supernode tree (then the visualisation record and the
    /// `calculationOfPositioning` step), places the tree and builds the graph (then the
    /// positioning record and the `standardFrameworks` step). Never fails.
    virtual std::pair<std::shared_ptr<OutlineViewModel>, GraphViewModel>
    runVisualization(const AnalysisResult& result, const QUuid& analysisIdentifier) = 0;

    /// The description of each error, in order, with one empty line between two; "" for none.
    virtual std::string errorText(const std::vector<CodeAnalysisError>& errors) const = 0;
};

} // namespace pelidor
