/*
 * Drives the open dialog for choosing a project. Construction attaches the target pop-up and
 * configures the dialog, highlighted paths then go to the selection service, and an OK response
 * passes that service's current selection to the delegate. The dialog calls back through a raw
 * pointer, which the destructor clears.
 */
#include "workflow/open/OpenProjectPanel.h"

#include "support/Localization.h"

#include <ordalis/support/PathComponents.h>

#include <cassert>
#include <utility>

namespace pelidor {
namespace {

/// Whether the last piece of `path` is a name followed by "." and one of `types`.
bool hasAllowedType(std::string_view path, const std::vector<std::string>& types) {
    const std::vector<std::string_view> pieces = ordalis::nonEmptyComponents(path, '/');
    if (pieces.empty())
        return false;
    const std::string_view name = pieces.back();
    for (const std::string& type : types) {
        // Requires at least one character before the dot and keeps the index below from wrapping.
        // For the type "proj", "a.proj" (6 characters) passes, while ".proj" (5) is skipped.
        if (type.empty() || name.size() <= type.size() + 1)
            continue;
        if (name.ends_with(type) && name[name.size() - type.size() - 1] == '.')
            return true;
    }
    return false;
}

} // namespace

OpenProjectPanel::OpenProjectPanel(std::weak_ptr<OpenProjectPanelDelegate> delegate,
                                   std::unique_ptr<SelectionService> service,
                                   std::unique_ptr<OpenPanel> panel)
    : m_delegate(std::move(delegate))
    , m_service(std::move(service))
    , m_panel(std::move(panel)) {
    assert(m_service != nullptr && m_panel != nullptr);
    // The dialog borrows the service. `m_panel` is declared after `m_service` and so is destroyed
    // first, which keeps the borrowed reference valid.
    m_panel->setAccessory(*m_service);
    configurePanel();
}

OpenProjectPanel::~OpenProjectPanel() {
    m_panel->setDelegate(nullptr);
}

void OpenProjectPanel::configurePanel() {
    OpenPanelConfiguration configuration;
    configuration.message = tr("selection_project_file_dialog_title");
    configuration.prompt = tr("selection_project_prompt_button_title");
    configuration.allowedFileTypes = m_service->analysisService().allowedFileTypes();
    // Kept so that `entryKind` judges entries by the same list the dialog was configured with.
    m_allowedFileTypes = configuration.allowedFileTypes;
    m_panel->configure(configuration);
    m_panel->setDelegate(this);
}

void OpenProjectPanel::panelSelectionDidChange(const std::optional<std::string>& path) {
    // Without a path the last selection stays, and a later OK would hand that one over.
    if (path)
        m_service->selectProject(*path);
}

OpenPanelEntryKind OpenProjectPanel::entryKind(std::string_view path, bool isDirectory) const {
    // Tested before `isDirectory`, so a project that is a folder on disk can be chosen instead of
    // entered.
    if (hasAllowedType(path, m_allowedFileTypes))
        return OpenPanelEntryKind::choosable;
    return isDirectory ? OpenPanelEntryKind::enterable : OpenPanelEntryKind::unavailable;
}

void OpenProjectPanel::handlePanelResponse(OpenPanelResponse response) {
    if (response != OpenPanelResponse::ok)
        return;
    if (const std::shared_ptr<OpenProjectPanelDelegate> delegate = m_delegate.lock())
        delegate->projectSelected(m_service->projectSelection().value());
}

} // namespace pelidor
