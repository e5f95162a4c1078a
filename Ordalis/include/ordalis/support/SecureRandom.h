#pragma once

#include <ordalis/support/Export.h>

#include <cstdint>

namespace ordalis {

/// 64 bits from the kernel's secure random source (unseeded, not reproducible). Thread-safe.
/// Gives 0 only when the system has no secure source at all.
ORDALIS_EXPORT std::uint64_t secureRandomBits();

} // namespace ordalis
