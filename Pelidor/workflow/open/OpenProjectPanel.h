#pragma once

#include "workflow/open/OpenPanel.h"
#include "workflow/open/OpenPanelDelegate.h"
#include "workflow/open/OpenPanelEntryKind.h"
#include "workflow/open/OpenPanelResponse.h"
#include "workflow/open/OpenProjectPanelDelegate.h"
#include "workflow/open/SelectionService.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelidor {

/// The open-project panel for one New: drives the open dialog, follows the highlighted file
/// with the selection service and hands the confirmed selection to its delegate. Lives until
/// the dialog is closed. Main thread only.
class OpenProjectPanel final : public OpenPanelDelegate {
public:
    /// `service` and `panel` are required. The delegate is held weakly. Gives the panel its
    /// accessory over `service` and configures it.
    OpenProjectPanel(std::weak_ptr<OpenProjectPanelDelegate> delegate,
                     std::unique_ptr<SelectionService> service, std::unique_ptr<OpenPanel> panel);
    ~OpenProjectPanel() override;
    OpenProjectPanel(const OpenProjectPanel&) = delete;
    OpenProjectPanel& operator=(const OpenProjectPanel&) = delete;

    /// The texts "selection_project_file_dialog_title" and
    /// "selection_project_prompt_button_title", one file only, no plain folders, no new folders,
    /// the analysis service's file types, the accessory disclosed, this object as the dialog's
    /// delegate.
    void configurePanel();

    /// A highlighted path is selected as the project; none changes nothing.
    void panelSelectionDidChange(const std::optional<std::string>& path) override;
    /// A folder named "<name>.<allowed type>" or a file of an allowed type is chosen; other
    /// folders are entered; other files are neither.
    OpenPanelEntryKind entryKind(std::string_view path, bool isDirectory) const override;

    /// On OK, hands the current selection to the delegate if it is still there; otherwise
    /// nothing.
    void handlePanelResponse(OpenPanelResponse response);

    SelectionService& service() { return *m_service; }

private:
    std::weak_ptr<OpenProjectPanelDelegate> m_delegate;
    std::unique_ptr<SelectionService> m_service;
    std::unique_ptr<OpenPanel> m_panel;
    std::vector<std::string> m_allowedFileTypes;
};

} // namespace pelidor
