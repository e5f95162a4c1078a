#pragma once

namespace ordalis {

/// The failure of the visitor's adding operations: there is no entity to add to. Never leaves a
/// visit; the visit reports it as `DependencyAnalyzerError::missingBaseEntity`.
enum class DependencyVisitorError { missingBaseEntity };

} // namespace ordalis
