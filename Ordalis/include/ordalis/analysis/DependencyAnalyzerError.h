#pragma once

#include <ordalis/model/Location.h>
#include <ordalis/support/Export.h>

#include <filesystem>
#include <optional>
#include <string>

namespace ordalis {

/// The one error of the source analysis: a construct whose records had no entity to go to. A
/// value; it has no equality and no text of its own (the application words it).
struct ORDALIS_EXPORT DependencyAnalyzerError {
    enum class Case { missingBaseEntity };

    Case kind = Case::missingBaseEntity;
    Location location;                            ///< where the failing construct begins
    std::optional<std::filesystem::path> fileURL; ///< the analysed file; absent for plain text
    std::string sourceCode;                       ///< the full source text of the construct

    static DependencyAnalyzerError missingBaseEntity(Location location,
                                                     std::optional<std::filesystem::path> fileURL,
                                                     std::string sourceCode);
};

} // namespace ordalis
