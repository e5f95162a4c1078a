#pragma once

#include <ordalis/analysis/DependencyAnalyzer.h>
#include <ordalis/analysis/DependencyAnalyzerError.h>
#include <ordalis/analysis/SwiftSyntaxAnalyzerResult.h>
#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Location.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/Subject.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ordalis {

class DependencyVisitor;
namespace syntax {
class SwiftParser;
}

/// The Swift source analyzer. For each file it makes a new dependency visitor, parses the
/// file, walks the tree, finishes and merges the entities (`finalize`, `condensed`) and returns
/// them with the errors of that file only. It keeps one parser and, between calls, the last
/// file's visitor and errors. Used by one thread at a time; two analyzers share nothing.
class ORDALIS_EXPORT SwiftSyntaxAnalyzer final : public DependencyAnalyzer {
public:
    SwiftSyntaxAnalyzer();
    ~SwiftSyntaxAnalyzer() override;
    SwiftSyntaxAnalyzer(const SwiftSyntaxAnalyzer&) = delete;
    SwiftSyntaxAnalyzer& operator=(const SwiftSyntaxAnalyzer&) = delete;

    /// The visitor of the file being (or last) analysed; null before the first file. Owned.
    DependencyVisitor* dependencyVisitor() const { return m_dependencyVisitor.get(); }
    /// The errors of the file being (or last) analysed, in the order reported.
    const std::vector<DependencyAnalyzerError>& errorsOfCurrentAnalysis() const {
        return m_errorsOfCurrentAnalysis;
    }

    /// The module the files analysed next belong to (absent: not known). Its name before a dot
    /// is dropped from type names, like that of a module a file imports.
    void setModuleName(std::optional<std::string> moduleName) override;
    const std::optional<std::string>& moduleName() const { return m_moduleName; }

    /// "swift".
    std::string supportedFileExtension() const override;
    std::shared_ptr<Subject<Location>> currentLocation() const override;
    void setCurrentLocation(std::shared_ptr<Subject<Location>> subject) override;
    SwiftSyntaxAnalyzerResult analyze(const std::filesystem::path& path) override;
    /// Writes `content` to a private temporary file, reads it back and removes it, then
    /// analyses the text; when the file cannot be written the result is empty.
    SwiftSyntaxAnalyzerResult analyzeContent(std::string_view content) override;
    CodeEntityList analyzeExternalFramework(const std::filesystem::path& path) override;

    /// Starts a file: forgets the last file's errors and makes a new visitor for `fileURL`
    /// whose errors are collected into `errorsOfCurrentAnalysis()` when its walk ends and whose
    /// locations are passed on to `currentLocation()`.
    void prepareVisitor(const std::optional<std::filesystem::path>& fileURL);
    /// Parses the file at `fileURL` and walks it with the visitor of `prepareVisitor` (calling
    /// it without one stops the program); returns the visitor's raw entities. A file that
    /// cannot be read or parsed gives none and one diagnostic line.
    CodeEntityList parseAndVisit(const std::filesystem::path& fileURL);
    /// Files over this many bytes are refused unread, with one line "<path>: file too large";
    /// 16 MiB unless set.
    void setMaxFileBytes(std::uint64_t bytes);

private:
    std::unique_ptr<DependencyVisitor> m_dependencyVisitor;
    std::vector<Subscription> m_subscriptions;
    std::vector<DependencyAnalyzerError> m_errorsOfCurrentAnalysis;
    std::shared_ptr<Subject<Location>> m_currentLocation;
    std::unique_ptr<syntax::SwiftParser> m_parser;
    std::optional<std::string> m_moduleName;
};

} // namespace ordalis
