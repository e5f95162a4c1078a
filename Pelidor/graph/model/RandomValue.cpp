#include "graph/model/RandomValue.h"

#include <ordalis/support/SecureRandom.h>

#include <cassert>

namespace pelidor {

namespace {

// A step from 0 to rangeSteps inclusive, unbiased: draws outside are rejected (about half).
std::uint64_t randomStep() {
    constexpr std::uint64_t mask = (rangeSteps << 1) - 1;
    for (;;) {
        std::uint64_t step = ordalis::secureRandomBits() & mask;
        if (step <= rangeSteps)
            return step;
    }
}

} // namespace

double valueInRange(const ClosedRange& range, std::uint64_t step) {
    assert(step <= rangeSteps);
    double fraction = static_cast<double>(step) / static_cast<double>(rangeSteps);
    return range.lowerBound + (range.upperBound - range.lowerBound) * fraction;
}

double randomValue(const ClosedRange& range) {
    return valueInRange(range, randomStep());
}

} // namespace pelidor
