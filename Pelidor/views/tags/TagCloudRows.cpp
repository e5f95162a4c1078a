/*
 * Splits chips into rows greedily in one pass, without moving a chip back to an earlier row.
 */
#include "views/tags/TagCloudRows.h"

namespace pelidor {

std::vector<std::vector<std::size_t>> tagCloudRows(const std::vector<TagCloudChipWidth>& chips,
                                                   double cloudWidth) {
    std::vector<std::vector<std::size_t>> rows(1);
    double rowWidth = 0;
    for (std::size_t chip = 0; chip < chips.size(); ++chip) {
        // In a cloud 200 wide, two chips of natural width 100 share a row while their frames are 0
        // (0 + 100 < 200); once laid out at 100, the second wraps, as 100 + 100 is not under 200.
        if (rowWidth + chips[chip].natural < cloudWidth) {
            rows.back().push_back(chip);
            rowWidth += chips[chip].frame;
        } else {
            rows.push_back({chip});
            rowWidth = chips[chip].frame;
        }
    }
    return rows;
}

} // namespace pelidor
