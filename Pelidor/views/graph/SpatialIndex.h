#pragma once

#include <QRectF>

#include <cstdint>
#include <vector>

namespace pelidor {

/// A static R-tree over rectangles (packed by sort-tile-recursive), each with an index number:
/// finds the rectangles that meet an area in time that grows with the log of their count and
/// with the number found, whatever their spread. Built once; rebuild it for other rectangles.
class SpatialIndex final {
public:
    struct Entry {
        QRectF bounds;
        std::uint32_t index = 0;
    };

    SpatialIndex() = default;
    /// Takes the entries; ones whose bounds are not finite or are empty are never found.
    explicit SpatialIndex(std::vector<Entry> entries);

    /// The index numbers of the entries whose bounds meet `area` (touching counts), ascending.
    std::vector<std::uint32_t> query(const QRectF& area) const;
    std::size_t size() const { return m_entryCount; }

private:
    struct Box {
        double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
        bool meets(const Box& other) const {
            return !(other.right < left || right < other.left || other.bottom < top ||
                     bottom < other.top);
        }
    };
    // One level of the tree; level 0 holds the entries. Children of node i of level k + 1 are
    // nodes [i * fanOut, (i + 1) * fanOut) of level k.
    struct Level {
        std::vector<Box> boxes;
        std::vector<std::uint32_t> indices; // level 0 only
    };

    std::vector<Level> m_levels;
    std::size_t m_entryCount = 0;
};

} // namespace pelidor
