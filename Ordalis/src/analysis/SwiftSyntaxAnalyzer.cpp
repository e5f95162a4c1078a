#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>

#include "analysis/DependencyVisitor.h"
#include "analysis/ExternalFrameworkVisitor.h"
#include "syntax/parser/SwiftParser.h"

#include <ordalis/analysis/TemporaryFile.h>
#include <ordalis/model/CodeEntityListOperations.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <system_error>
#include <utility>

namespace ordalis {

namespace {

std::filesystem::path fileURLOf(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute;
}

// The one trace a file that gives no tree leaves.
void printParseFailure(const syntax::ParseError& error) {
    std::cout << error.message << std::endl;
}

// No exception leaves the analyzer: running out of memory on a huge file gives an empty result
// and one line on standard output, like a file that does not parse.
template <typename T, typename Work> T guarded(Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        std::cout << "analysis failed: " << error.what() << std::endl;
        return T{};
    }
}

// Removes the file when the analysis is done with it, whatever way it ends.
class FileRemover {
public:
    explicit FileRemover(std::filesystem::path path)
        : m_path(std::move(path)) {}
    FileRemover(const FileRemover&) = delete;
    FileRemover& operator=(const FileRemover&) = delete;
    ~FileRemover() {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }

private:
    std::filesystem::path m_path;
};

} // namespace

SwiftSyntaxAnalyzer::SwiftSyntaxAnalyzer()
    : m_currentLocation(std::make_shared<Subject<Location>>())
    , m_parser(std::make_unique<syntax::SwiftParser>()) {}

SwiftSyntaxAnalyzer::~SwiftSyntaxAnalyzer() = default;

std::string SwiftSyntaxAnalyzer::supportedFileExtension() const {
    return "swift";
}

std::shared_ptr<Subject<Location>> SwiftSyntaxAnalyzer::currentLocation() const {
    return m_currentLocation;
}

void SwiftSyntaxAnalyzer::setCurrentLocation(std::shared_ptr<Subject<Location>> subject) {
    m_currentLocation = subject ? std::move(subject) : std::make_shared<Subject<Location>>();
}

void SwiftSyntaxAnalyzer::prepareVisitor(const std::optional<std::filesystem::path>& fileURL) {
    m_errorsOfCurrentAnalysis.clear();
    m_subscriptions.clear();
    m_dependencyVisitor = std::make_unique<DependencyVisitor>(fileURL);
    m_subscriptions.push_back(m_dependencyVisitor->observableError().collect(
        [this](const std::vector<DependencyAnalyzerError>& errors) {
            m_errorsOfCurrentAnalysis = errors;
        }));
    // The subject is read at each location, so a replacement takes effect at once; the copy
    // keeps a subject alive while a subscriber replaces it.
    m_subscriptions.push_back(
        m_dependencyVisitor->currentLocation().sink([this](const Location& location) {
            const std::shared_ptr<Subject<Location>> subject = m_currentLocation;
            subject->send(location);
        }));
}

CodeEntityList SwiftSyntaxAnalyzer::parseAndVisit(const std::filesystem::path& fileURL) {
    if (!m_dependencyVisitor) {
        std::fputs("parseAndVisit without a prepared visitor\n", stderr);
        std::abort();
    }
    auto tree = m_parser->parseFile(fileURL);
    if (!tree.ok()) {
        printParseFailure(tree.error());
        return {};
    }
    m_dependencyVisitor->setLocationConverter(&tree.value());
    m_dependencyVisitor->walkFile(tree->root());
    m_dependencyVisitor->setLocationConverter(nullptr);
    return m_dependencyVisitor->result();
}

SwiftSyntaxAnalyzerResult SwiftSyntaxAnalyzer::analyze(const std::filesystem::path& path) {
    return guarded<SwiftSyntaxAnalyzerResult>([&]() -> SwiftSyntaxAnalyzerResult {
        const std::filesystem::path fileURL = fileURLOf(path);
        prepareVisitor(fileURL);
        CodeEntityList entities = condensed(finalize(parseAndVisit(fileURL)));
        return {std::move(entities), m_errorsOfCurrentAnalysis};
    });
}

SwiftSyntaxAnalyzerResult SwiftSyntaxAnalyzer::analyzeContent(std::string_view content) {
    return guarded<SwiftSyntaxAnalyzerResult>([&]() -> SwiftSyntaxAnalyzerResult {
        prepareVisitor(std::nullopt);
        auto file = temporaryFile(content);
        if (!file.ok())
            return {};
        CodeEntityList raw;
        {
            const FileRemover remover(file.value());
            raw = parseAndVisit(file.value());
        }
        CodeEntityList entities = condensed(finalize(raw));
        return {std::move(entities), m_errorsOfCurrentAnalysis};
    });
}

CodeEntityList SwiftSyntaxAnalyzer::analyzeExternalFramework(const std::filesystem::path& path) {
    return guarded<CodeEntityList>([&]() -> CodeEntityList {
        const std::filesystem::path fileURL = fileURLOf(path);
        ExternalFrameworkVisitor visitor(fileURL);
        auto tree = m_parser->parseFile(fileURL);
        if (!tree.ok()) {
            printParseFailure(tree.error());
            return {};
        }
        visitor.walk(tree->root());
        return condensed(finalize(visitor.result()));
    });
}

} // namespace ordalis
