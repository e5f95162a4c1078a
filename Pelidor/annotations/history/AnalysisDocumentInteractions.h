#pragma once

namespace pelidor {

/// What a document's Undo and Redo menu items need. Main thread only.
class AnalysisDocumentInteractions {
public:
    virtual ~AnalysisDocumentInteractions() = default;

    /// One step back; nothing when there is none.
    virtual void undo() = 0;
    /// One step forward; nothing when there is none.
    virtual void redo() = 0;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
};

} // namespace pelidor
