#pragma once

#include <ordalis/analysis/SwiftSyntaxAnalyzerResult.h>
#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Location.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/Subject.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ordalis {

/// A source analyzer: turns one source file at a time into code entities. Used by one thread at
/// a time; every operation runs to completion on the calling thread, publishes synchronously on
/// that thread and reports failures only through its result (nothing throws).
class ORDALIS_EXPORT DependencyAnalyzer {
public:
    virtual ~DependencyAnalyzer() = default;

    /// The extension, without dot, of the files the analyzer reads.
    virtual std::string supportedFileExtension() const = 0;

    /// The subject on which every location being analysed is published, in walk order, before
    /// the analysing call returns. Never null and never completed.
    virtual std::shared_ptr<Subject<Location>> currentLocation() const = 0;
    /// Replaces the subject; takes effect for the next location published, also in the middle
    /// of a file (a subscriber may call this while it is being told a location). A null subject
    /// is replaced by a new one.
    virtual void setCurrentLocation(std::shared_ptr<Subject<Location>> subject) = 0;

    /// The module the files analysed next belong to (absent: not known); a type name written
    /// with that module as its prefix is recorded without it.
    virtual void setModuleName(std::optional<std::string> moduleName) = 0;

    /// The merged entities and the errors of the source file at `path` (a relative path is
    /// taken relative to the current directory). A file that cannot be read or parsed gives
    /// two empty lists and one diagnostic line (`reportDiagnostic`).
    virtual SwiftSyntaxAnalyzerResult analyze(const std::filesystem::path& path) = 0;

    /// The same for source text: the entities and locations carry lines but no file name.
    virtual SwiftSyntaxAnalyzerResult analyzeContent(std::string_view content) = 0;

    /// The public declarations of one source file of an external package, merged. Publishes
    /// nothing and leaves the state of the last `analyze` call as it was.
    virtual CodeEntityList analyzeExternalFramework(const std::filesystem::path& path) = 0;
};

} // namespace ordalis
