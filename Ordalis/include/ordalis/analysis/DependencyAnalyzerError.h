#pragma once

#include <ordalis/model/Location.h>
#include <ordalis/support/Export.h>

#include <filesystem>
#include <optional>
#include <string>

namespace ordalis {

/// An error of the source analysis: a construct whose records had no entity to go to, or the
/// construct at which a file's records outgrew their budget (each record keeps the text of its
/// declaration, so a declaration of thousands of parameters would take gigabytes; the rest of
/// such a file is not recorded). A value; it has no equality and no text of its own (the
/// application words it).
struct ORDALIS_EXPORT DependencyAnalyzerError {
    enum class Case { missingBaseEntity, recordsTooLarge, declarationsTooDeep };

    Case kind = Case::missingBaseEntity;
    Location location;                            ///< where the failing construct begins
    std::optional<std::filesystem::path> fileURL; ///< the analysed file; absent for plain text
    std::string sourceCode;                       ///< the full source text of the construct

    static DependencyAnalyzerError missingBaseEntity(Location location,
                                                     std::optional<std::filesystem::path> fileURL,
                                                     std::string sourceCode);
    /// The first declaration nested deeper than the analysis follows; it and what it holds are
    /// not recorded, and neither is any other declaration that deep in the file.
    static DependencyAnalyzerError declarationsTooDeep(Location location,
                                                       std::optional<std::filesystem::path> fileURL,
                                                       std::string sourceCode);
    static DependencyAnalyzerError recordsTooLarge(Location location,
                                                   std::optional<std::filesystem::path> fileURL,
                                                   std::string sourceCode);
};

} // namespace ordalis
