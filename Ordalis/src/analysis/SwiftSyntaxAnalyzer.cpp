#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>

#include "analysis/DependencyVisitor.h"
#include "analysis/ExternalFrameworkVisitor.h"
#include "syntax/parser/SwiftParser.h"

#include <ordalis/analysis/TemporaryFile.h>
#include <ordalis/model/CodeEntityListOperations.h>
#include <ordalis/support/DiagnosticSink.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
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
    reportDiagnostic(error.message);
}

// A file whose analysis outlasts the work its tree is given fails like one the parser gave up on.
void printWalkTimeout(const std::optional<std::filesystem::path>& fileURL,
                      const syntax::SyntaxTree& tree) {
    reportDiagnostic((fileURL ? fileURL->string() + ": " : std::string()) +
                     "the analysis gave up (" + (tree.walkBudget().timedOut() ? "time" : "work") +
                     " limit)");
}

// No exception leaves the analyzer: running out of memory on a huge file gives an empty result
// and one diagnostic line, like a file that does not parse.
template <typename T, typename Work> T guarded(Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        reportDiagnostic(std::string("analysis failed: ") + error.what());
        return T{};
    }
}

// Walks a parsed file with the visitor; a file that gave no tree, or whose walk ran out of its
// time, gives nothing and leaves one line.
CodeEntityList visitParsed(DependencyVisitor& visitor,
                           Result<syntax::SyntaxTree, syntax::ParseError> tree) {
    if (!tree.ok()) {
        printParseFailure(tree.error());
        return {};
    }
    visitor.setLocationConverter(&tree.value());
    const bool completed = visitor.walkFile(tree->root());
    visitor.setLocationConverter(nullptr);
    if (!completed) {
        printWalkTimeout(visitor.fileURL(), tree.value());
        return {};
    }
    return visitor.result();
}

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

void SwiftSyntaxAnalyzer::setModuleName(std::optional<std::string> moduleName) {
    m_moduleName = std::move(moduleName);
}

void SwiftSyntaxAnalyzer::prepareVisitor(const std::optional<std::filesystem::path>& fileURL) {
    m_errorsOfCurrentAnalysis.clear();
    m_subscriptions.clear();
    m_dependencyVisitor = std::make_unique<DependencyVisitor>(fileURL);
    m_dependencyVisitor->setModuleName(m_moduleName);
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

void SwiftSyntaxAnalyzer::setMaxFileBytes(std::uint64_t bytes) {
    m_parser->setMaxFileBytes(bytes);
}

CodeEntityList SwiftSyntaxAnalyzer::parseAndVisit(const std::filesystem::path& fileURL) {
    if (!m_dependencyVisitor) {
        std::fputs("parseAndVisit without a prepared visitor\n", stderr);
        std::abort();
    }
    return visitParsed(*m_dependencyVisitor, m_parser->parseFile(fileURL));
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
        // The file is read back and removed before the parse, so that nothing the parse does
        // can leave it behind.
        auto text = syntax::SwiftParser::readSourceFile(file.value(), m_parser->maxFileBytes());
        std::error_code ignored;
        std::filesystem::remove(file.value(), ignored);
        CodeEntityList raw =
            visitParsed(*m_dependencyVisitor,
                        text.ok() ? m_parser->parse(std::move(text.value()))
                                  : Result<syntax::SyntaxTree, syntax::ParseError>(text.error()));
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
        if (!visitor.walk(tree->root())) {
            printWalkTimeout(fileURL, tree.value());
            return {};
        }
        return condensed(finalize(visitor.result()));
    });
}

} // namespace ordalis
