#pragma once

namespace pelidor {

/// The progress of a calculation. `previousMetricsOutdated` comes first, and only for a
/// `complete` calculation.
enum class MetricCalculationEvent { calculationStarted, calculationEnded, previousMetricsOutdated };

} // namespace pelidor
