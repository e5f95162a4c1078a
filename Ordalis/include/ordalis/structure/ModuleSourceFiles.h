#pragma once

#include <ordalis/model/Node.h>
#include <ordalis/structure/StructureAnalyzer.h>
#include <ordalis/support/Export.h>

#include <filesystem>
#include <vector>

namespace ordalis {

/// The files to analyse for one module of the hierarchy `reader` built from `projectPath`.
/// An external-framework module gets every file below its package's folder: the folder itself
/// for a package checkout, the folder of its group in its own project for a pod (none when
/// that look-up fails or finds nothing). A project module with source-file nodes gets the
/// files its target compiles (`StructureAnalyzer::compiledSources`), so a file it compiles from
/// another module's group brings no other file of that group along. A module without file
/// nodes, or whose target the reader keeps no list for, gets every file below the folders of
/// its groups (by name, in order, each folder once), or below the folder of its own name when
/// none of them has one. Unfiltered: the caller keeps the extensions it analyses. The first
/// failing look-up fails the module.
ORDALIS_EXPORT StructureResult<std::vector<std::filesystem::path>>
moduleSourceFiles(const Node& module, const std::string& projectPath,
                  const StructureAnalyzer& reader);

} // namespace ordalis
