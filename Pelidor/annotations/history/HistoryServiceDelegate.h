#pragma once

#include "annotations/history/HistoryViewModel.h"

namespace pelidor {

/// The receiver of the history panel's view model; called on the main thread.
class HistoryServiceDelegate {
public:
    virtual ~HistoryServiceDelegate() = default;

    virtual void update(const HistoryViewModel& viewModel) = 0;
};

} // namespace pelidor
