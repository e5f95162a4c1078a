#pragma once

namespace pelidor {

/// Which factories a calculation runs: `initial` the content factory; `additional` the edge and
/// dependency factories; `complete` all three, in that order, after resetting their maxima.
enum class MetricCalculationType { initial, additional, complete };

} // namespace pelidor
