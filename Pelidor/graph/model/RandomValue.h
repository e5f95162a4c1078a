#pragma once

#include "graph/model/GraphConstants.h"

#include <cstdint>

namespace pelidor {

/// The number of equal steps into which `randomValue` divides a range: 2^53, so that every step
/// is exactly representable and the upper bound itself can be drawn.
inline constexpr std::uint64_t rangeSteps = std::uint64_t{1} << 53;

/// `range.lowerBound` plus `step` / `rangeSteps` of the range's width; `step` must not exceed
/// `rangeSteps`, which gives exactly `range.upperBound`.
double valueInRange(const ClosedRange& range, std::uint64_t step);

/// A value drawn uniformly from the closed `range` with the system's secure random source
/// (unseeded, not reproducible): an unbiased step from 0 to `rangeSteps` inclusive. Thread-safe.
double randomValue(const ClosedRange& range);

} // namespace pelidor
