#pragma once

#include "workflow/AnalysisService.h"

#include <ordalis/model/Location.h>

namespace pelidor {

/// The analysis service of the demo run: reads no project and answers every path with the
/// demo project (`DemoProject.h`). Never fails and never announces a file.
class AnalysisServiceMock final : public AnalysisService {
public:
    /// `mockLocation` is given to every demo dependency.
    explicit AnalysisServiceMock(ordalis::Location mockLocation);

    /// [].
    std::vector<std::string> allowedFileTypes() const override;
    /// Never sent on.
    ordalis::Subject<std::string>& currentFilepath() override;
    /// [], whatever the path.
    std::vector<std::string> targets(const std::string& path) const override;
    /// The demo structure, whatever the arguments.
    ordalis::StructureResult<ordalis::NodeList>
    projectStructure(const std::string& path, const std::string& target) const override;
    /// A new demo structure (not `structure`), the demo entities, no errors, no packages.
    AnalysisResult analyzeDependencies(const ordalis::NodeList& structure,
                                       const std::string& path) override;

    const ordalis::Location& mockLocation() const { return m_mockLocation; }

private:
    ordalis::Subject<std::string> m_currentFilepath;
    ordalis::Location m_mockLocation;
};

} // namespace pelidor
