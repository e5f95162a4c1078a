#pragma once

#include "xcode/ProjectFile.h"

#include <ordalis/Result.h>
#include <ordalis/StructureAnalyzerError.h>

#include <string>

namespace ordalis {

/// Opens the project bundle at `path`; any failure becomes `projectFileNotReadable(path)`.
Result<xcode::ProjectFile, StructureAnalyzerError> openProject(const std::string& path);

} // namespace ordalis
