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

/// The range from which the top-level nodes of a fresh graph draw their x and y positions.
inline constexpr ClosedRange rootPositionRange{400.0, 600.0};

} // namespace pelidor
