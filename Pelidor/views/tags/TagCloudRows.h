#pragma once

#include <cstddef>
#include <vector>

namespace pelidor {

/// The widths of one chip of the tag cloud.
struct TagCloudChipWidth {
    /// Its laid-out width now (0 before its first layout).
    double frame = 0;
    /// Its title's width plus the chip's margins and button.
    double natural = 0;
};

/// The rows of the tag cloud, top to bottom, each the indices of its chips in order (each row
/// ends with a spacer, not listed). A chip joins the current row when the laid-out widths of the
/// chips already there plus its natural width stay strictly under `cloudWidth`; otherwise it
/// starts the next row, so a chip as wide as the cloud leaves the row before it empty. There is
/// always at least one row.
std::vector<std::vector<std::size_t>> tagCloudRows(const std::vector<TagCloudChipWidth>& chips,
                                                   double cloudWidth);

} // namespace pelidor
