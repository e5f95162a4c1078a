#pragma once

#include "workflow/analysis/CodeAnalysisError.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Node.h>

#include <cstddef>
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
    /// The Swift source files that the project modules of the structure list, and the project
    /// files the phase found on disk and analysed. Some listed and none analysed means the files
    /// were not where the project says (a project path the readers cannot build folders from).
    std::size_t listedSourceFiles = 0;
    std::size_t analysedSourceFiles = 0;
    /// For each external-package module with at least one Swift file: the names of the public
    /// declarations of its files, in file order (neither sorted nor de-duplicated).
    std::map<std::string, std::vector<std::string>> externalFrameworks;
};

} // namespace pelidor
