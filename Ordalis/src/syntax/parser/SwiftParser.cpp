#include "syntax/parser/SwiftParser.h"

#include "syntax/parser/GrammarSymbols.h"
#include "syntax/parser/SourcePreparer.h"
#include "syntax/parser/TreeBuilder.h"
#include "syntax/WorkBudget.h"

#include <tree_sitter/api.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// Well-formed UTF-8 as Unicode defines it: no overlong forms, surrogates or values above
// U+10FFFF.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            low = byte == 0xE0 ? 0xA0 : 0x80;
            high = byte == 0xED ? 0x9F : 0xBF;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            low = byte == 0xF0 ? 0x90 : 0x80;
            high = byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > size)
            return false;
        auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}

ParseError unreadable(const std::filesystem::path& path, const std::string& reason) {
    return ParseError{ParseError::Kind::Unreadable, "cannot read " + path.string() + ": " + reason};
}

ParseError fileTooLarge(const std::filesystem::path& path) {
    return ParseError{ParseError::Kind::FileTooLarge, path.string() + ": file too large"};
}

ParseError outOfMemory() {
    return ParseError{ParseError::Kind::OutOfMemory, "out of memory"};
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

class SwiftParser::Impl {
public:
    explicit Impl(Options options)
        : m_options(options)
        , m_parser(ts_parser_new())
        , m_symbols(tree_sitter_swift())
        , m_builder(m_symbols) {
        ts_parser_set_language(m_parser.get(), tree_sitter_swift());
    }

    TreeHandle parseTree(std::string_view text) {
        ts_parser_reset(m_parser.get());
        m_budget = WorkBudget::forParse(text.size(), m_options.minimumParseSteps,
                                        m_options.parseStepsPerByte);
        TSParseOptions options{};
        options.payload = &m_budget;
        options.progress_callback = &progress;
        const TSInput input{&text, &readText, TSInputEncodingUTF8, nullptr};
        return TreeHandle(ts_parser_parse_with_options(m_parser.get(), nullptr, input, options));
    }

    // Called once per 100 parse operations: a step of the budget; true stops the parse.
    static bool progress(TSParseState* state) {
        return !static_cast<WorkBudget*>(state->payload)->take();
    }

    // Hands tree-sitter the whole text at once from byte 0, none past its end.
    static const char* readText(void* payload, std::uint32_t byte, TSPoint, std::uint32_t* read) {
        const auto* text = static_cast<const std::string_view*>(payload);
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

SwiftParser::~SwiftParser() = default;

Result<SyntaxTree, ParseError> SwiftParser::parse(std::string source) {
    if (source.size() >= std::numeric_limits<std::uint32_t>::max())
        return ParseError{ParseError::Kind::TooLarge, "source text is larger than 4 GiB"};
    if (!isValidUtf8(source))
        return ParseError{ParseError::Kind::InvalidUtf8, "source text is not valid UTF-8"};
    try {
        SourcePreparer::Prepared prepared;
        if (m_impl->m_options.prepareSource) {
            prepared = SourcePreparer::prepare(source);
            prepared.text += '\n';
        } else {
            prepared.text = source;
        }
        TreeHandle tree = m_impl->parseTree(prepared.text);
        if (!tree)
            return m_impl->gaveUp();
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
    // Opening without blocking lets a FIFO without writer be refused instead of waited for.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return unreadable(path, std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return unreadable(path, std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return unreadable(path, "is a folder");
    if (!S_ISREG(status.st_mode))
        return unreadable(path, "not a regular file");
    if (std::uint64_t(status.st_size) > maxBytes)
        return fileTooLarge(path);
    try {
        // One byte more than the size, so that reading to the end needs no second block.
        std::string content(std::size_t(status.st_size) + 1, '\0');
        std::size_t filled = 0;
        // The file may change while it is read: read to its end, never past the limit.
        for (;;) {
            if (filled == content.size()) {
                if (content.size() > maxBytes)
                    return fileTooLarge(path);
                content.resize(std::min<std::uint64_t>(content.size() * 2, maxBytes + 1));
            }
            const ssize_t count =
                ::read(file.get(), content.data() + filled, content.size() - filled);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return unreadable(path, std::strerror(errno));
            if (count == 0)
                break;
            filled += std::size_t(count);
        }
        if (filled > maxBytes)
            return fileTooLarge(path);
        content.resize(filled);
        return content;
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
}

Result<SyntaxTree, ParseError> SwiftParser::parseFile(const std::filesystem::path& path) {
    Result<std::string, ParseError> content = readSourceFile(path, m_impl->m_options.maxFileBytes);
    if (!content.ok())
        return content.error();
    Result<SyntaxTree, ParseError> result = parse(std::move(content.value()));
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
    return ts_node_has_error(ts_tree_root_node(tree.get()));
}

std::uint64_t SwiftParser::lastParseSteps() const {
    return m_impl->m_budget.stepsTaken();
}

std::string SwiftParser::prepareSource(std::string_view source) {
    return SourcePreparer::prepare(source).text + '\n';
}

} // namespace ordalis::syntax
