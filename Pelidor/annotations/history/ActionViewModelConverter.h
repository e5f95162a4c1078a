#pragma once

#include "annotations/history/ActionViewModel.h"

#include "content/ActionModel.h"

namespace pelidor {

/// Turns a history entry into its card.
class ActionViewModelConverter {
public:
    virtual ~ActionViewModelConverter() = default;

    virtual ActionViewModel convert(const ActionModel& action) const = 0;
};

} // namespace pelidor
