#pragma once

#include <ordalis/analysis/DependencyAnalyzerError.h>
#include <ordalis/model/CodeEntity.h>
#include <ordalis/support/Export.h>

#include <vector>

namespace ordalis {

/// The entities found in one analysed file (shared, handed to the caller) and the errors met
/// while analysing it, in the order they were reported.
struct ORDALIS_EXPORT SwiftSyntaxAnalyzerResult {
    CodeEntityList entities;
    std::vector<DependencyAnalyzerError> errors;
};

} // namespace ordalis
