#pragma once

#include "workflow/interaction/InformationService.h"

namespace pelidor {

/// The information service of one document.
class InformationServiceImpl final : public InformationService {
public:
    const std::vector<NodeIdentifier>& currentlyPresentedNodeIds() const override {
        return m_currentlyPresentedNodeIds;
    }
    std::optional<SelectedInformationViewModel>
    makeSelectedInformation(const std::vector<NodeIdentifier>& ids,
                            const InformationViewModel& stored, bool calculatingMetrics) override;

    /// The localised text of a node type ("information_panel_entity_type", ...).
    static std::string typeText(NodeType type);

private:
    std::vector<NodeIdentifier> m_currentlyPresentedNodeIds;
};

} // namespace pelidor
