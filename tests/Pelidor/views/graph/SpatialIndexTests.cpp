/*
 * Checks the spatial index against a plain scan over the same entries, with rectangles drawn at
 * random for several counts, spreads and sizes. The scan sets the expected rule and sorts its
 * indices, so comparing the two lists checks their order as well as their content. A second test
 * uses entries made by hand with infinite and not-a-number values.
 */
#include "views/graph/SpatialIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace pelidor {
namespace {

std::vector<std::uint32_t> bruteForce(const std::vector<SpatialIndex::Entry>& entries,
                                      const QRectF& area) {
    std::vector<std::uint32_t> found;
    for (const auto& entry : entries) {
        const QRectF& b = entry.bounds;
        // Strict comparisons let a shared edge count: an entry from 0 to 10 meets an area starting
        // at 10, as 10 < 10 is false. QRectF::intersects would reject that pair.
        if (!(b.right() < area.left() || area.right() < b.left() || b.bottom() < area.top() ||
              area.bottom() < b.top()))
            found.push_back(entry.index);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Whatever the spread of the rectangles (a grid, long thin ones, a few far away), a query finds
// exactly those that meet the area, touching included, in ascending index order.
TEST(SpatialIndexTest, FindsWhatMeetsTheArea) {
    struct Case {
        const char* name;
        std::size_t count;
        double spread;
        double longest;
    } cases[] = {
        {"one", 1, 100.0, 10.0},
        {"a small graph", 40, 1000.0, 100.0},
        {"many nodes", 5000, 20000.0, 100.0},
        {"long edges among them", 3000, 20000.0, 15000.0},
        {"far coordinates", 500, 1e12, 1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding inside the loop keeps the rectangles of one case independent of the cases before
        // it.
        std::mt19937 random(11);
        std::uniform_real_distribution<double> position(-c.spread, c.spread);
        std::uniform_real_distribution<double> extent(0.0, c.longest);
        std::vector<SpatialIndex::Entry> entries;
        for (std::size_t index = 0; index < c.count; ++index)
            entries.push_back(
                {QRectF(position(random), position(random), extent(random), extent(random)),
                 static_cast<std::uint32_t>(index)});
        const SpatialIndex index(entries);
        EXPECT_EQ(index.size(), c.count);
        for (int query = 0; query < 50; ++query) {
            const QRectF area(position(random), position(random), c.spread / 10.0, c.spread / 20.0);
            EXPECT_EQ(index.query(area), bruteForce(entries, area));
        }
        // Touching counts.
        const QRectF& first = entries.front().bounds;
        // This area shares just one corner point with the first entry, whose index is 0.
        const auto found = index.query(QRectF(first.right(), first.bottom(), 1.0, 1.0));
        EXPECT_NE(std::find(found.begin(), found.end(), 0u), found.end());
    }
}

TEST(SpatialIndexTest, UnusableRectanglesAndAreasFindNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Indices come from the caller and are not positions; size counts the one finite rectangle,
    // and a query returns its 7.
    const SpatialIndex index({{QRectF(0.0, 0.0, 10.0, 10.0), 7},
                              {QRectF(nan, 0.0, 10.0, 10.0), 8},
                              {QRectF(0.0, 0.0, inf, 10.0), 9}});
    EXPECT_EQ(index.size(), 1u);
    EXPECT_EQ(index.query(QRectF(-5.0, -5.0, 100.0, 100.0)), std::vector<std::uint32_t>{7});
    EXPECT_TRUE(index.query(QRectF(nan, 0.0, 1.0, 1.0)).empty());
    EXPECT_TRUE(SpatialIndex().query(QRectF(0.0, 0.0, 1.0, 1.0)).empty());
}

} // namespace
} // namespace pelidor
