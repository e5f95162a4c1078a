#pragma once

namespace pelidor {

/// How urgent background work is, most urgent first. A `GlobalQueue` keeps one pool per class,
/// so that background work never delays what the user waits for.
enum class QualityOfService { userInteractive, userInitiated, utility, background };

} // namespace pelidor
