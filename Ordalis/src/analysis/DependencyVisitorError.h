#pragma once

namespace ordalis {

/// The failure of the visitor's adding operations: there is no entity to add to, or the file's
/// records have outgrown their budget. Never leaves a visit; the visit reports it as
/// `DependencyAnalyzerError::missingBaseEntity` or, once per file, `recordsTooLarge`.
enum class DependencyVisitorError { missingBaseEntity, recordsTooLarge };

} // namespace ordalis
