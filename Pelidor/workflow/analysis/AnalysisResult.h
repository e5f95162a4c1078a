#pragma once

#include "workflow/analysis/CodeAnalysisError.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Node.h>

#include <map>
#include <string>
#include <vector>

namespace pelidor {

/// The outcome of one source phase.
struct AnalysisResult {
    /// The module nodes the structure reader returned for the target, unchanged.
    ordalis::NodeList projectStructure;
    /// The entities of all analysed project files, merged across files (`ordalis::condensed`).
    ordalis::CodeEntityList codeEntities;
    /// The folder look-ups that failed, in module order, then the source analyzer's errors, file
    /// after file in file order.
    std::vector<CodeAnalysisError> codeAnalysisErrors;
    /// For each external-package module with at least one Swift file: the names of the public
    /// declarations of its files, in file order (neither sorted nor de-duplicated).
    std::map<std::string, std::vector<std::string>> externalFrameworks;
};

} // namespace pelidor
