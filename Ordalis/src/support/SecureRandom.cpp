#include <ordalis/support/SecureRandom.h>

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <random>

namespace ordalis {

// getrandom only fails on kernels that lack it; then the C++ library's random device (which
// reads the same source) serves instead.
std::uint64_t secureRandomBits() {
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
        return 0;
    }
}

} // namespace ordalis
