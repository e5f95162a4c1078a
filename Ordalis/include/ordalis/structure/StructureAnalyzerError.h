#pragma once

#include <ordalis/support/Export.h>

#include <string>
#include <utility>

namespace ordalis {

/// The one error of the structure readers: a project or workspace bundle could not be read.
/// `path` is the path exactly as the caller passed it (or, for a project inside a workspace,
/// that project's path). It carries no text of its own.
struct ORDALIS_EXPORT StructureAnalyzerError {
    enum class Case { projectFileNotReadable };

    Case kind = Case::projectFileNotReadable;
    std::string path;

    static StructureAnalyzerError projectFileNotReadable(std::string path) {
        return {Case::projectFileNotReadable, std::move(path)};
    }

    bool operator==(const StructureAnalyzerError&) const = default;
};

} // namespace ordalis
