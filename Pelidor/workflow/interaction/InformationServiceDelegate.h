#pragma once

#include "metrics/records/SelectedInformationViewModel.h"

namespace pelidor {

/// The information panel as the interaction service reaches it; called on the main thread. Not
/// owned: the panel unsets itself before it goes.
class InformationServiceDelegate {
public:
    virtual ~InformationServiceDelegate() = default;
    virtual void update(const SelectedInformationViewModel& viewModel) = 0;
};

} // namespace pelidor
