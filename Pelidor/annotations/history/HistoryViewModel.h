#pragma once

#include "annotations/history/ActionViewModel.h"

#include <vector>

namespace pelidor {

/// What the history panel shows. A value record.
struct HistoryViewModel {
    /// One card per entry, newest first.
    std::vector<ActionViewModel> history;
    /// The history is not empty.
    bool canClear = false;
    bool canUndo = false;
    bool canRedo = false;

    friend bool operator==(const HistoryViewModel&, const HistoryViewModel&) = default;
};

} // namespace pelidor
