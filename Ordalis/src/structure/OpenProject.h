#pragma once

#include "xcode/ProjectFile.h"

#include <ordalis/structure/StructureAnalyzerError.h>
#include <ordalis/support/Result.h>

#include <string>

namespace ordalis {

/// Opens the project bundle at `path`; any failure becomes `projectFileNotReadable(path)`.
Result<xcode::ProjectFile, StructureAnalyzerError> openProject(const std::string& path);

} // namespace ordalis
