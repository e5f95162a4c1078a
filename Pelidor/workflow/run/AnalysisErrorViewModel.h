#pragma once

#include <cstddef>
#include <string>

namespace pelidor {

/// The content of the error sheet of a run. A value record.
struct AnalysisErrorViewModel {
    std::string titleText;
    std::string detailText;
    /// Whether the sheet offers to continue the run despite the errors.
    bool continuePossible = false;

    /// The source phase raised an error (the project could not be read) or no workflow could be
    /// built: the failed title with 1, the project path in the text; not continuable. The
    /// error itself is not shown.
    static AnalysisErrorViewModel analysisFailed(const std::string& projectPath);
    /// A phase of the run ran out of room (`reason`, such as "out of memory"): the failed title
    /// with 1, the project path and the reason in the text; not continuable.
    static AnalysisErrorViewModel analysisStopped(const std::string& projectPath,
                                                  const std::string& reason);
    /// The target lists `listedFiles` source files (more than none) but the source phase found
    /// none of them: the failed title with 1, the count and the project path in the text; not
    /// continuable, as an empty graph would pass for a project without dependencies.
    static AnalysisErrorViewModel noSourceFileAnalysed(const std::string& projectPath,
                                                       std::size_t listedFiles);
    /// The source phase ended with `errorCount` errors (of every kind), described by
    /// `detailText` (`AnalysisWorkflow::errorText`); continuable.
    static AnalysisErrorViewModel analysisFinishedWithErrors(std::size_t errorCount,
                                                             std::string detailText);

    bool operator==(const AnalysisErrorViewModel&) const = default;
};

} // namespace pelidor
