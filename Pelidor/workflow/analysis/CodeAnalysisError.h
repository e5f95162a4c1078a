#pragma once

#include "workflow/analysis/ModuleFolderError.h"

#include <ordalis/analysis/DependencyAnalyzerError.h>

#include <variant>

namespace pelidor {

/// One error of a source phase that does not stop the run: a module whose folders could not be
/// looked up, or an error the source analyzer reported for one file.
using CodeAnalysisError = std::variant<ModuleFolderError, ordalis::DependencyAnalyzerError>;

} // namespace pelidor
