#pragma once

namespace pelidor {

/// Why a document's content changed in a way its file must keep.
enum class ContentChange {
    /// A user action was recorded, undone or redone, or the history was cleared.
    history,
    /// A run finished and stored its results.
    analysis,
    /// Calculated metrics were merged into the stored ones.
    metrics,
};

} // namespace pelidor
