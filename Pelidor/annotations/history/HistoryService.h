#pragma once

#include "annotations/history/HistoryServiceDelegate.h"

#include "content/ActionModel.h"
#include "support/UndoManager.h"

namespace pelidor {

/// The history of one document as the interaction service and the history panel use it: new
/// entries are recorded with their undo work. Main thread only.
class HistoryService {
public:
    virtual ~HistoryService() = default;

    /// The non-owning panel, or null; it must outlive its registration. Setting it hands it the
    /// current view model.
    virtual void setDelegate(HistoryServiceDelegate* delegate) = 0;
    virtual HistoryServiceDelegate* delegate() const = 0;
    /// The undo manager the panel's Undo and Redo buttons act on.
    virtual UndoManager& undoManager() = 0;
    /// Drops the undone entries at the head, puts `action` first and registers its undo. The
    /// caller runs `action->execute` itself.
    virtual void add(ActionModelPtr action) = 0;
    /// Empties the history and the undo manager; the delegate gets the view model at once.
    virtual void clear() = 0;
};

} // namespace pelidor
