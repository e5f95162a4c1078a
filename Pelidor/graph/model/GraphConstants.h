#pragma once

namespace pelidor {

/// A closed interval of doubles, `lowerBound` <= x <= `upperBound`.
struct ClosedRange {
    double lowerBound = 0.0;
    double upperBound = 0.0;

    constexpr bool contains(double value) const {
        return lowerBound <= value && value <= upperBound;
    }
};

/// Width in points of a closed node and of every node the graph model makes.
inline constexpr double defaultNodeWidth = 100.0;

/// Height in points of a closed node and of every node the graph model makes.
inline constexpr double defaultNodeHeight = 100.0;

/// Positions, sizes, offsets and paddings lie within this magnitude: far beyond any graph, and
/// far from where sums of them stop being exact or finite. Documents holding others are refused,
/// and so are moves that would leave it.
inline constexpr double maxDrawableMagnitude = 1e9;

/// Whether `value` lies within `maxDrawableMagnitude` (so not NaN or infinite either).
constexpr bool isDrawable(double value) {
    return value >= -maxDrawableMagnitude && value <= maxDrawableMagnitude;
}

/// The range from which the top-level nodes of a fresh graph draw their x and y positions.
inline constexpr ClosedRange rootPositionRange{400.0, 600.0};

} // namespace pelidor
