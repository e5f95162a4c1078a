#pragma once

#include "workflow/open/ProjectSelection.h"

namespace pelidor {

/// Who makes the document for a confirmed project panel (the application's document
/// controller). Main thread only.
class OpenProjectPanelDelegate {
public:
    virtual ~OpenProjectPanelDelegate() = default;

    /// The selection the user confirmed; it may lack a path or a target index.
    virtual void projectSelected(const ProjectSelection& selection) = 0;
};

} // namespace pelidor
