#include <ordalis/analysis/DependencyAnalyzerError.h>

#include <utility>

namespace ordalis {

DependencyAnalyzerError DependencyAnalyzerError::missingBaseEntity(
    Location location, std::optional<std::filesystem::path> fileURL, std::string sourceCode) {
    DependencyAnalyzerError error;
    error.kind = Case::missingBaseEntity;
    error.location = std::move(location);
    error.fileURL = std::move(fileURL);
    error.sourceCode = std::move(sourceCode);
    return error;
}

DependencyAnalyzerError DependencyAnalyzerError::recordsTooLarge(
    Location location, std::optional<std::filesystem::path> fileURL, std::string sourceCode) {
    DependencyAnalyzerError error =
        missingBaseEntity(std::move(location), std::move(fileURL), std::move(sourceCode));
    error.kind = Case::recordsTooLarge;
    return error;
}

DependencyAnalyzerError DependencyAnalyzerError::declarationsTooDeep(
    Location location, std::optional<std::filesystem::path> fileURL, std::string sourceCode) {
    DependencyAnalyzerError error =
        missingBaseEntity(std::move(location), std::move(fileURL), std::move(sourceCode));
    error.kind = Case::declarationsTooDeep;
    return error;
}

} // namespace ordalis
