#pragma once

#include "annotations/tags/TagCellViewModel.h"

#include <string>
#include <vector>

namespace pelidor {

/// What adding or deleting tagged elements did, with the rows after it.
struct TaggedElementsChange {
    /// The elements appended, in their new order, or those removed, in their former order;
    /// one entry per occurrence. Empty when the tag was not found.
    std::vector<std::string> elements;
    std::vector<TagCellViewModel> rows;
};

} // namespace pelidor
