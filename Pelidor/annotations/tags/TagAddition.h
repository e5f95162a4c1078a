#pragma once

#include "annotations/tags/TagCellViewModel.h"

#include <vector>

namespace pelidor {

/// What `TagService::addTag` did, with the rows after it.
struct TagAddition {
    /// False when a tag of that title existed, so nothing changed.
    bool appended = false;
    std::vector<TagCellViewModel> rows;
};

} // namespace pelidor
