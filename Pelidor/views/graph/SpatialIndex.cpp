/*
 * Answers which rectangles meet an area by descending a packed tree of bounding boxes. The
 * constructor filters and orders the entries, stores them as level 0, then groups runs of
 * neighbours into parent boxes until one root is left. A query walks down from that root and skips
 * every subtree whose box misses the area. Parents hold no child pointers: both sides derive child
 * positions from the same fan-out, so the order within a level must not change after building.
 */
#include "views/graph/SpatialIndex.h"

#include <algorithm>
#include <cmath>

namespace pelidor {

namespace {

constexpr std::size_t fanOut = 16;

// Zero width or height passes, so a point or a line can be stored and searched for. Negative
// extents and any NaN or infinity fail.
bool isUsable(const QRectF& rect) {
    return std::isfinite(rect.left()) && std::isfinite(rect.top()) && std::isfinite(rect.right()) &&
           std::isfinite(rect.bottom()) && rect.width() >= 0.0 && rect.height() >= 0.0;
}

} // namespace

SpatialIndex::SpatialIndex(std::vector<Entry> entries) {
    // Must precede the sorts: a NaN centre would break the strict ordering that std::sort
    // requires. The count taken next therefore covers only the entries kept.
    std::erase_if(entries, [](const Entry& entry) { return !isUsable(entry.bounds); });
    m_entryCount = entries.size();
    if (entries.empty())
        return;
    // Sort-tile-recursive: slices of x, each sorted by y, so that a leaf covers a compact tile.
    auto centreX = [](const Entry& entry) { return entry.bounds.center().x(); };
    auto centreY = [](const Entry& entry) { return entry.bounds.center().y(); };
    std::sort(entries.begin(), entries.end(),
              [&](const Entry& a, const Entry& b) { return centreX(a) < centreX(b); });
    // Rounded up. For 1000 entries this gives 63 leaves, then ceil(sqrt(63)) = 8 slices of 8 * 16
    // = 128 entries, the last one shorter.
    const std::size_t leaves = (entries.size() + fanOut - 1) / fanOut;
    const auto slices = static_cast<std::size_t>(std::ceil(std::sqrt(double(leaves))));
    const std::size_t sliceSize = slices * fanOut;
    for (std::size_t start = 0; start < entries.size(); start += sliceSize) {
        const auto end = entries.begin() +
                         static_cast<std::ptrdiff_t>(std::min(entries.size(), start + sliceSize));
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(start), end,
                  [&](const Entry& a, const Entry& b) { return centreY(a) < centreY(b); });
    }
    Level leafLevel;
    leafLevel.boxes.reserve(entries.size());
    leafLevel.indices.reserve(entries.size());
    for (const Entry& entry : entries) {
        leafLevel.boxes.push_back(
            {entry.bounds.left(), entry.bounds.top(), entry.bounds.right(), entry.bounds.bottom()});
        leafLevel.indices.push_back(entry.index);
    }
    m_levels.push_back(std::move(leafLevel));
    // Each pass divides the count by 16, rounding up, so it shrinks until a single root remains:
    // 1000, 63, 4, 1. A single entry is its own root and the loop does not run.
    while (m_levels.back().boxes.size() > 1) {
        // This reference points into m_levels, so the new level is built apart and appended only
        // after the last read; the append may reallocate.
        const std::vector<Box>& below = m_levels.back().boxes;
        Level level;
        for (std::size_t start = 0; start < below.size(); start += fanOut) {
            Box box = below[start];
            for (std::size_t child = start + 1; child < std::min(below.size(), start + fanOut);
                 ++child) {
                box.left = std::min(box.left, below[child].left);
                box.top = std::min(box.top, below[child].top);
                box.right = std::max(box.right, below[child].right);
                box.bottom = std::max(box.bottom, below[child].bottom);
            }
            level.boxes.push_back(box);
        }
        m_levels.push_back(std::move(level));
    }
}

std::vector<std::uint32_t> SpatialIndex::query(const QRectF& area) const {
    std::vector<std::uint32_t> found;
    if (m_levels.empty() || !isUsable(area))
        return found;
    const Box wanted{area.left(), area.top(), area.right(), area.bottom()};
    // Depth first from the root: (level, node) pairs still to look at.
    std::vector<std::pair<std::size_t, std::size_t>> pending{{m_levels.size() - 1, 0}};
    while (!pending.empty()) {
        // Copied out before the pop, which destroys the element.
        const auto [levelNumber, node] = pending.back();
        pending.pop_back();
        const Level& level = m_levels[levelNumber];
        if (!level.boxes[node].meets(wanted))
            continue;
        if (levelNumber == 0) {
            found.push_back(level.indices[node]);
            continue;
        }
        const std::size_t below = m_levels[levelNumber - 1].boxes.size();
        // The last node of a level may have fewer than 16 children, hence the bound. With 63 boxes
        // below, node 3 covers 48 to 62.
        for (std::size_t child = node * fanOut; child < std::min(below, (node + 1) * fanOut);
             ++child)
            pending.emplace_back(levelNumber - 1, child);
    }
    // The walk meets entries in tile order, so sorting makes the result independent of the
    // packing. Index numbers given to several entries are not merged.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace pelidor
