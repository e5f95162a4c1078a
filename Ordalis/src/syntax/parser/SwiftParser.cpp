/*
 * Turns Swift source text, or a file, into a SyntaxTree. Text is checked for size and UTF-8,
 * copied and blanked by SourcePreparer, parsed by tree-sitter under a step budget, and the raw
 * tree is then rebuilt by TreeBuilder over the original text. Impl owns the tree-sitter parser,
 * the builder and the budget. Each tree-sitter parse replaces the budget, which is read again
 * afterwards for the error message, the walk budget and lastParseSteps.
 */
#include "syntax/parser/SwiftParser.h"

#include "syntax/parser/GrammarSymbols.h"
#include "syntax/parser/SourcePreparer.h"
#include "syntax/parser/TreeBuilder.h"
#include "syntax/WorkBudget.h"

#include <ordalis/support/RegularFile.h>
#include <ordalis/support/Utf8Scalar.h>

#include <tree_sitter/api.h>

#include <limits>
#include <memory>
#include <new>

extern "C" const TSLanguage* tree_sitter_swift(void);

namespace ordalis::syntax {

namespace {

struct ParserDeleter {
    void operator()(TSParser* parser) const { ts_parser_delete(parser); }
};
struct TreeDeleter {
    void operator()(TSTree* tree) const { ts_tree_delete(tree); }
};
using ParserHandle = std::unique_ptr<TSParser, ParserDeleter>;
using TreeHandle = std::unique_ptr<TSTree, TreeDeleter>;

ParseError unreadable(const std::filesystem::path& path, const std::string& reason) {
    return ParseError{ParseError::Kind::Unreadable, "cannot read " + path.string() + ": " + reason};
}

ParseError fileTooLarge(const std::filesystem::path& path) {
    return ParseError{ParseError::Kind::FileTooLarge, path.string() + ": file too large"};
}

ParseError outOfMemory() {
    return ParseError{ParseError::Kind::OutOfMemory, "out of memory"};
}

} // namespace

class SwiftParser::Impl {
public:
    // Member order matters: m_builder keeps a reference to m_symbols, so m_symbols is declared
    // before it, built first and destroyed last.
    explicit Impl(Options options)
        : m_options(options)
        , m_parser(ts_parser_new())
        , m_symbols(tree_sitter_swift())
        , m_builder(m_symbols) {
        ts_parser_set_language(m_parser.get(), tree_sitter_swift());
    }

    TreeHandle parseTree(std::string_view text) {
        // A parse stopped by the progress callback leaves its state in the parser, and tree-sitter
        // would resume it at the next call. The reset makes each text start afresh.
        ts_parser_reset(m_parser.get());
        m_budget = WorkBudget::forParse(text.size(), m_options.minimumParseSteps,
                                        m_options.parseStepsPerByte);
        TSParseOptions options{};
        // The payload is the member itself, not a copy, so the steps taken can still be read once
        // the parse has ended.
        options.payload = &m_budget;
        options.progress_callback = &progress;
        const TSInput input{&text, &readText, TSInputEncodingUTF8, nullptr};
        return TreeHandle(ts_parser_parse_with_options(m_parser.get(), nullptr, input, options));
    }

    // Called once per 100 parse operations: a step of the budget; true stops the parse.
    static bool progress(TSParseState* state) {
        // tree-sitter stops on true, while take() gives false when the budget is spent, hence the
        // negation.
        return !static_cast<WorkBudget*>(state->payload)->take();
    }

    // Hands tree-sitter the whole text at once from byte 0, none past its end.
    static const char* readText(void* payload, std::uint32_t byte, TSPoint, std::uint32_t* read) {
        const auto* text = static_cast<const std::string_view*>(payload);
        // With 10 bytes of text, byte 4 gives the 6 bytes from there, and byte 10 gives length 0,
        // which tells tree-sitter that the input ends.
        if (byte >= text->size()) {
            *read = 0;
            return "";
        }
        *read = std::uint32_t(text->size() - byte);
        return text->data() + byte;
    }

    ParseError gaveUp() const {
        return ParseError{ParseError::Kind::ParserFailed,
                          m_budget.timedOut() ? "the Swift parser gave up (time limit)"
                                              : "the Swift parser gave up (work limit)"};
    }

    Options m_options;
    ParserHandle m_parser;
    GrammarSymbols m_symbols;
    TreeBuilder m_builder;
    WorkBudget m_budget;
};

SwiftParser::SwiftParser()
    : SwiftParser(Options()) {}

SwiftParser::SwiftParser(Options options)
    : m_impl(std::make_unique<Impl>(options)) {}

// Defined here, where Impl is complete, because unique_ptr needs the whole type to delete it.
SwiftParser::~SwiftParser() = default;

Result<SyntaxTree, ParseError> SwiftParser::parse(std::string source) {
    // The largest size let through is 2^32 - 2, so the text with its added line break still fits
    // 32-bit offsets.
    if (source.size() >= std::numeric_limits<std::uint32_t>::max())
        return ParseError{ParseError::Kind::TooLarge, "source text is larger than 4 GiB"};
    if (!isWellFormedUtf8(source))
        return ParseError{ParseError::Kind::InvalidUtf8, "source text is not valid UTF-8"};
    try {
        SourcePreparer::Prepared prepared;
        if (m_impl->m_options.prepareSource) {
            prepared = SourcePreparer::prepare(source);
            prepared.text += '\n';
        } else {
            // Without preparation there is no added line break and no blanked span. The text is a
            // copy, since source itself moves into the tree below.
            prepared.text = source;
        }
        TreeHandle tree = m_impl->parseTree(prepared.text);
        if (!tree)
            return m_impl->gaveUp();
        // Positions come from the raw tree but texts from source, which works only while preparing
        // keeps every byte offset. The raw tree must live until build returns.
        SyntaxTree built = m_impl->m_builder.build(ts_tree_root_node(tree.get()), std::move(source),
                                                   prepared.blanked);
        built.setWalkBudget(WorkBudget::forWalks(built.nodeCount(), m_impl->m_budget));
        return built;
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
}

Result<std::string, ParseError> SwiftParser::readSourceFile(const std::filesystem::path& path,
                                                            std::uint64_t maxBytes) {
    Result<std::string, RegularFileError> content = readRegularFile(path, maxBytes);
    if (content.ok())
        return std::move(content).value();
    switch (content.error().kind) {
    case RegularFileError::Kind::unreadable:
        return unreadable(path, content.error().reason);
    case RegularFileError::Kind::tooLarge:
        return fileTooLarge(path);
    case RegularFileError::Kind::outOfMemory:
        break;
    }
    return outOfMemory();
}

Result<SyntaxTree, ParseError> SwiftParser::parseFile(const std::filesystem::path& path) {
    Result<std::string, ParseError> content = readSourceFile(path, m_impl->m_options.maxFileBytes);
    if (!content.ok())
        return content.error();
    Result<SyntaxTree, ParseError> result = parse(std::move(content.value()));
    // parse knows no path, so its messages get it here; errors from reading are returned above as
    // they are.
    if (!result.ok())
        result.error().message = path.string() + ": " + result.error().message;
    return result;
}

std::uint64_t SwiftParser::maxFileBytes() const {
    return m_impl->m_options.maxFileBytes;
}

void SwiftParser::setMaxFileBytes(std::uint64_t bytes) {
    m_impl->m_options.maxFileBytes = bytes;
}

Result<bool, ParseError> SwiftParser::parseRaw(std::string_view preparedSource) {
    if (preparedSource.size() >= std::numeric_limits<std::uint32_t>::max())
        return ParseError{ParseError::Kind::TooLarge, "source text is larger than 4 GiB"};
    TreeHandle tree = m_impl->parseTree(preparedSource);
    if (!tree)
        return m_impl->gaveUp();
    // A tree with syntax errors is still a successful result, with the value true; a null tree
    // means that the parse was stopped.
    return ts_node_has_error(ts_tree_root_node(tree.get()));
}

// A text refused before parsing, for its size or encoding, leaves the count of the parse before
// it.
std::uint64_t SwiftParser::lastParseSteps() const {
    return m_impl->m_budget.stepsTaken();
}

std::string SwiftParser::prepareSource(std::string_view source) {
    // The line break has to match the one parse adds, or parseRaw would measure a different text.
    return SourcePreparer::prepare(source).text + '\n';
}

} // namespace ordalis::syntax
