/*
 * Builds analyzer errors that differ in their case but carry the same details: a location, an
 * optional file and the source text concerned. The named factories take these by value and move
 * them through one helper, so a caller that passes temporaries avoids copying the text.
 */
#include <ordalis/analysis/DependencyAnalyzerError.h>

#include <utility>

namespace ordalis {

namespace {

DependencyAnalyzerError made(DependencyAnalyzerError::Case kind, Location location,
                             std::optional<std::filesystem::path> fileURL, std::string sourceCode) {
    // Fields are assigned by name, so a new field of the error has to be set here to reach the
    // three factories.
    DependencyAnalyzerError error;
    error.kind = kind;
    error.location = std::move(location);
    error.fileURL = std::move(fileURL);
    error.sourceCode = std::move(sourceCode);
    return error;
}

} // namespace

DependencyAnalyzerError DependencyAnalyzerError::missingBaseEntity(
    Location location, std::optional<std::filesystem::path> fileURL, std::string sourceCode) {
    return made(Case::missingBaseEntity, std::move(location), std::move(fileURL),
                std::move(sourceCode));
}

DependencyAnalyzerError DependencyAnalyzerError::recordsTooLarge(
    Location location, std::optional<std::filesystem::path> fileURL, std::string sourceCode) {
    return made(Case::recordsTooLarge, std::move(location), std::move(fileURL),
                std::move(sourceCode));
}

DependencyAnalyzerError DependencyAnalyzerError::declarationsTooDeep(
    Location location, std::optional<std::filesystem::path> fileURL, std::string sourceCode) {
    return made(Case::declarationsTooDeep, std::move(location), std::move(fileURL),
                std::move(sourceCode));
}

} // namespace ordalis
