#pragma once

#include "workflow/run/LoadingStep.h"

namespace pelidor {

/// What the loading sheet shows: one progress step of a run.
struct LoadingViewModel {
    LoadingStep step;

    static LoadingViewModel analyzation(LoadingStep step) {
        return LoadingViewModel{std::move(step)};
    }
};

} // namespace pelidor
