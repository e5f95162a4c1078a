#pragma once

#include "workflow/interaction/ProjectStructureService.h"

#include <memory>

namespace pelidor {

class AnalysisContent;

/// The project-structure service of one document. Keeps no state of its own: everything lives
/// in the shared content.
class ProjectStructureServiceImpl final : public ProjectStructureService {
public:
    /// `content` must not be null.
    explicit ProjectStructureServiceImpl(std::shared_ptr<AnalysisContent> content);

    std::shared_ptr<OutlineViewModel> projectStructureViewModel() const override;
    void setProjectStructureViewModel(std::shared_ptr<OutlineViewModel> outline) override;
    std::shared_ptr<OutlineViewModel> filteredOutline(const std::string& searchText) const override;
    bool matches(const OutlineElement& element, const std::string& searchText) const override;
    void moveElements(const std::string& entity, const std::string& framework) override;
    void removeElements(const std::string& entity, const std::string& framework) override;

private:
    std::shared_ptr<AnalysisContent> m_content;
};

} // namespace pelidor
