/*
 * Builds the four variants of the error sheet's content from localised texts, as aggregates in
 * member order: title, detail, whether the run may continue. The three that end the run share one
 * title and pass false; the one for collected errors takes its detail text ready-made from the
 * caller.
 */
#include "workflow/run/AnalysisErrorViewModel.h"

#include "support/Localization.h"

namespace pelidor {

AnalysisErrorViewModel AnalysisErrorViewModel::analysisFailed(const std::string& projectPath) {
    return {tr("analysis_error_failed title", 1), tr("analysis_error_text", projectPath), false};
}

AnalysisErrorViewModel AnalysisErrorViewModel::analysisStopped(const std::string& projectPath,
                                                               const std::string& reason) {
    return {tr("analysis_error_failed title", 1),
            tr("analysis_error_stopped_text", projectPath, reason), false};
}

AnalysisErrorViewModel AnalysisErrorViewModel::noSourceFileAnalysed(const std::string& projectPath,
                                                                    std::size_t listedFiles) {
    // The count is passed before the path, whereas the stopped text starts with the path.
    return {tr("analysis_error_failed title", 1),
            tr("analysis_error_no_files_text", listedFiles, projectPath), false};
}

AnalysisErrorViewModel AnalysisErrorViewModel::analysisFinishedWithErrors(std::size_t errorCount,
                                                                          std::string detailText) {
    return {tr("analysis_error_finished_title", errorCount), std::move(detailText), true};
}

} // namespace pelidor
