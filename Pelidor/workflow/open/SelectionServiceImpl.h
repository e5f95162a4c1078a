#pragma once

#include "workflow/analysis/AnalysisService.h"
#include "workflow/open/ProjectSelection.h"
#include "workflow/open/SelectionService.h"

#include "support/CurrentValueSubject.h"

#include <memory>
#include <string>

namespace pelidor {

/// The selection service over an analysis service of its own. Starts with the starting
/// selection. Reads target lists synchronously, so a large workspace blocks the caller.
class SelectionServiceImpl final : public SelectionService {
public:
    /// `analysisService` is required.
    explicit SelectionServiceImpl(std::unique_ptr<AnalysisService> analysisService);

    CurrentValueSubject<ProjectSelection>& projectSelection() override;
    AnalysisService& analysisService() override;
    /// The targets sorted by the code points of their canonical forms (upper case before lower
    /// case); the chosen one is the first named like the project (the last path piece up to its
    /// first "."), else the first one; no index for an empty list or a path without a name. A
    /// project whose targets cannot be read gives an empty list.
    void selectProject(const std::string& path) override;
    void selectTarget(const std::string& targetName) override;

private:
    std::unique_ptr<AnalysisService> m_analysisService;
    CurrentValueSubject<ProjectSelection> m_projectSelection{ProjectSelection{}};
};

} // namespace pelidor
