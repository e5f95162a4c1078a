#include "graph/model/SecureRandom.h"

#include <sys/random.h>

#include <cassert>
#include <cerrno>
#include <cstddef>
#include <random>

namespace pelidor {

namespace {

// 64 bits from the kernel's secure source. getrandom only fails on kernels that lack it; then
// the C++ library's random device (which reads the same source) serves instead.
std::uint64_t secureBits() {
    std::uint64_t bits = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&bits);
    std::size_t filled = 0;
    while (filled < sizeof bits) {
        ssize_t count = getrandom(bytes + filled, sizeof bits - filled, 0);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            break;
        }
    }
    if (filled == sizeof bits)
        return bits;
    try {
        std::random_device device;
        return (std::uint64_t{device()} << 32) | device();
    } catch (...) {
        return 0; // no source at all: every draw gives the lower bound
    }
}

// A step from 0 to rangeSteps inclusive, unbiased: draws outside are rejected (about half).
std::uint64_t randomStep() {
    constexpr std::uint64_t mask = (rangeSteps << 1) - 1;
    for (;;) {
        std::uint64_t step = secureBits() & mask;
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
