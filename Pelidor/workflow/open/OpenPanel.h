#pragma once

#include "workflow/open/OpenPanelConfiguration.h"
#include "workflow/open/OpenPanelDelegate.h"
#include "workflow/open/SelectionService.h"

namespace pelidor {

/// The platform's open dialog as the project panel drives it; the shell implements it with its
/// widgets. Main thread only.
class OpenPanel {
public:
    virtual ~OpenPanel() = default;

    virtual void configure(const OpenPanelConfiguration& configuration) = 0;
    /// The target pop-up below the file list, showing and changing `service`'s selection.
    /// `service` is borrowed and outlives the dialog's showing.
    virtual void setAccessory(SelectionService& service) = 0;
    /// Not owned; null unsets it.
    virtual void setDelegate(OpenPanelDelegate* delegate) = 0;
};

} // namespace pelidor
