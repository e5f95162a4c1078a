#pragma once

namespace pelidor {

/// Shows and hides the window's side panels on the header's requests; the main window.
class PanelControlDelegate {
public:
    virtual ~PanelControlDelegate() = default;

    virtual void setNavigationPanelVisible(bool visible) = 0;
    virtual void setInformationPanelVisible(bool visible) = 0;
};

} // namespace pelidor
