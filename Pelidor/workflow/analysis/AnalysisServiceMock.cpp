/*
 * Stands in for the real analysis with fixed demo data, so a run can go through its usual calls
 * without touching the disk for a project.
 */
#include "workflow/analysis/AnalysisServiceMock.h"

#include "workflow/analysis/DemoProject.h"

namespace pelidor {

AnalysisServiceMock::AnalysisServiceMock(ordalis::Location mockLocation)
    : m_mockLocation(std::move(mockLocation)) {}

std::vector<std::string> AnalysisServiceMock::allowedFileTypes() const {
    return {};
}

ordalis::Subject<std::string>& AnalysisServiceMock::currentFilepath() {
    return m_currentFilepath;
}

std::vector<std::string> AnalysisServiceMock::targets(const std::string&) const {
    return {};
}

ordalis::StructureResult<ordalis::NodeList>
AnalysisServiceMock::projectStructure(const std::string&, const std::string&) const {
    return demoProjectStructure();
}

AnalysisResult AnalysisServiceMock::analyzeDependencies(const ordalis::NodeList&,
                                                        const std::string&) {
    AnalysisResult result;
    result.projectStructure = demoProjectStructure();
    // The entities take the stored location. The fields not set here keep their defaults, so both
    // source file counts are 0.
    result.codeEntities = demoEntities(m_mockLocation);
    return result;
}

} // namespace pelidor
