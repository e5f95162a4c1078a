/*
 * Runs the source, visualisation and positioning phases of one analysis over an injected service
 * and converters, and turns analysis errors into text. runSourceAnalysis yields the AnalysisResult
 * that runVisualization takes. Once a phase has been timed, the delegate gets its record first and
 * then the step that follows it. File paths the service publishes reach the same delegate through
 * a subscription made in the constructor. The delegate pointer is loaded anew for each report, so
 * without a delegate the same work is done and the reports are dropped.
 */
#include "workflow/run/AnalysisWorkflowImpl.h"

#include "graph/convert/CodeEntityConverterImpl.h"
#include "workflow/analysis/AnalysisServiceMock.h"
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"
#include "support/Localization.h"

#include <chrono>
#include <string>

namespace pelidor {

namespace {

using Clock = TrackingDataConverter::Clock;

// "<label>: <value>", one line.
std::string line(const std::string& label, const std::string& value) {
    return label + ": " + value;
}

std::string description(const ordalis::DependencyAnalyzerError& error) {
    const std::string notAvailable = tr("analysis_error_not_available");
    const auto& location = error.location;
    const std::string path = error.fileURL ? error.fileURL->string() : notAvailable;
    const std::string number = location.line ? std::to_string(*location.line) : notAvailable;
    return line(tr("analysis_error_filename"), location.filename.value_or(notAvailable)) + "\n" +
           line(tr("analysis_error_filepath"), path) + "\n" +
           line(tr("analysis_error_line"), number) + "\n" + tr("analysis_error_code") + ":\n" +
           error.sourceCode;
}

std::string description(const ModuleFolderError& error) {
    return line(tr("analysis_error_module"), error.moduleName) + "\n" +
           line(tr("analysis_error_reason"), error.message);
}

} // namespace

// Goes through the three-argument constructor, so the demo shares the CodeEntityConverterImpl of
// an ordinary workflow and differs in its analysis service.
std::unique_ptr<AnalysisWorkflowImpl> AnalysisWorkflowImpl::makeDemo() {
    return std::make_unique<AnalysisWorkflowImpl>(
        std::make_unique<AnalysisServiceMock>(ordalis::Location("MockFile.swift", 0)),
        std::make_unique<ProjectHierarchyConverterImpl>(),
        std::make_unique<TrackingDataConverterImpl>());
}

// Delegates to the constructor below, so that the subscription is set up in one place.
AnalysisWorkflowImpl::AnalysisWorkflowImpl(
    std::unique_ptr<AnalysisService> analysisService,
    std::unique_ptr<ProjectHierarchyConverter> projectHierarchyConverter,
    std::unique_ptr<TrackingDataConverter> trackingDataConverter)
    : AnalysisWorkflowImpl(std::move(analysisService), std::move(projectHierarchyConverter),
                           std::move(trackingDataConverter),
                           std::make_unique<CodeEntityConverterImpl>()) {}

AnalysisWorkflowImpl::AnalysisWorkflowImpl(
    std::unique_ptr<AnalysisService> analysisService,
    std::unique_ptr<ProjectHierarchyConverter> projectHierarchyConverter,
    std::unique_ptr<TrackingDataConverter> trackingDataConverter,
    std::unique_ptr<CodeEntityConverter> codeEntityConverter)
    : m_analysisService(std::move(analysisService))
    , m_projectHierarchyConverter(std::move(projectHierarchyConverter))
    , m_codeEntityConverter(std::move(codeEntityConverter))
    , m_trackingDataConverter(std::move(trackingDataConverter)) {
    // Subscribed in the body, once every member is initialised, because the callback captures this
    // and reads the delegate. The captured pointer also ties the workflow to one address while the
    // subscription lasts.
    m_subscriptions.push_back(m_analysisService->currentFilepath().sink(
        [this](const std::string& filepath) { reportProgress(filepath); }));
}

AnalysisWorkflowDelegate* AnalysisWorkflowImpl::delegate() const {
    return m_delegate.load();
}

void AnalysisWorkflowImpl::setDelegate(AnalysisWorkflowDelegate* delegate) {
    // Reports that load the pointer later see the new delegate; one already under way keeps the
    // old pointer, so the old delegate must outlive it.
    m_delegate.store(delegate);
}

void AnalysisWorkflowImpl::reportProgress(const std::string& filepath) {
    // Loaded once into a local, so the null check and the call use the same pointer even if
    // setDelegate stores another in between.
    if (auto* receiver = delegate())
        receiver->updateLoadingStep(loading_step::Analyzing{filepath});
}

ordalis::StructureResult<AnalysisResult>
AnalysisWorkflowImpl::runSourceAnalysis(const std::string& projectPath,
                                        const std::string& targetName,
                                        const QUuid& analysisIdentifier) {
    auto structure = m_analysisService->projectStructure(projectPath, targetName);
    if (!structure)
        return std::move(structure).error();
    // Reading the structure is not part of the phase's time.
    const auto start = Clock::now();
    AnalysisResult result = m_analysisService->analyzeDependencies(*structure, projectPath);
    // Read before the record is built, so that counting the source files does not lengthen the
    // phase.
    const auto end = Clock::now();
    const auto record = m_trackingDataConverter->makeSourceAnalysisPhaseData(
        *structure, analysisIdentifier, start, end);
    if (auto* receiver = delegate()) {
        receiver->trackEvent(record);
        receiver->updateLoadingStep(loading_step::Visualizing{});
    }
    return result;
}

std::pair<std::shared_ptr<OutlineViewModel>, GraphViewModel>
AnalysisWorkflowImpl::runVisualization(const AnalysisResult& result,
                                       const QUuid& analysisIdentifier) {
    const auto visualizationStart = Clock::now();
    auto outline =
        m_projectHierarchyConverter->convert(result.projectStructure, result.codeEntities);
    const auto roots = m_codeEntityConverter->convert(result.projectStructure, result.codeEntities);
    // The end time is an argument and is therefore read before the converter starts counting,
    // which keeps the counting out of the duration. The phase covers both conversions above,
    // outline and supernode tree.
    const auto visualization = m_trackingDataConverter->makeVisualizationPhaseData(
        result, analysisIdentifier, visualizationStart, Clock::now());
    if (auto* receiver = delegate()) {
        receiver->trackEvent(visualization);
        receiver->updateLoadingStep(loading_step::CalculationOfPositioning{});
    }

    // A fresh reading instead of the previous end, so the time the delegate takes over the record
    // and the step belongs to neither phase.
    const auto positioningStart = Clock::now();
    GraphViewModel graph = m_codeEntityConverter->position(roots);
    const auto positioning = m_trackingDataConverter->makePositioningPhaseData(
        roots, analysisIdentifier, positioningStart, Clock::now());
    if (auto* receiver = delegate()) {
        receiver->trackEvent(positioning);
        receiver->updateLoadingStep(loading_step::StandardFrameworks{});
    }
    return {std::move(outline), std::move(graph)};
}

std::string AnalysisWorkflowImpl::errorText(const std::vector<CodeAnalysisError>& errors) const {
    std::string text;
    // The separator goes before each description but the first, so three errors get two separators
    // and none trails.
    for (std::size_t i = 0; i < errors.size(); ++i)
        text += (i ? "\n\n" : "") + errorDescription(errors[i]);
    return text;
}

std::string AnalysisWorkflowImpl::errorDescription(const CodeAnalysisError& error) {
    // Overload resolution picks the description for the alternative held, so a further alternative
    // in CodeAnalysisError needs a matching overload above.
    return std::visit([](const auto& value) { return description(value); }, error);
}

} // namespace pelidor
