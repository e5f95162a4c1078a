#pragma once

#include "syntax/ParseError.h"
#include "syntax/SyntaxTree.h"
#include "syntax/WorkBudget.h"

#include <ordalis/support/Result.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ordalis::syntax {

/// Parses Swift source into a `SyntaxTree` with tree-sitter-swift. Keep one parser per analyzer:
/// a parser is used by one thread at a time; different parsers share nothing.
///
/// Before parsing, each `#if`, `#elseif`, `#else` and `#endif` directive line is blanked (byte
/// offsets and lines stay), so that every branch of a conditional block parses as ordinary code;
/// directives inside string literals and comments are left alone. A Void argument `f(())` is
/// blanked the same way, and the parser's copy ends with a line break (tree-sitter-swift 0.7.1
/// never finishes some broken files that end without one). The tree's texts come from the
/// source as given.
class SwiftParser {
public:
    /// 16 MiB: far above real Swift files, far below what a file costs in memory.
    static constexpr std::uint64_t defaultMaxFileBytes = 16u * 1024u * 1024u;

    struct Options {
        /// Blank compiler directive lines and Void arguments before parsing.
        bool prepareSource = true;
        /// `parseFile` refuses a larger file before reading it ("file too large").
        std::uint64_t maxFileBytes = defaultMaxFileBytes;
        /// The parse's work limit (`WorkBudget::forParse`): steps for any file, and per byte.
        std::uint64_t minimumParseSteps = WorkBudget::minimumParseSteps;
        std::uint64_t parseStepsPerByte = WorkBudget::parseStepsPerByte;
    };

    SwiftParser();
    explicit SwiftParser(Options options);
    ~SwiftParser();
    SwiftParser(const SwiftParser&) = delete;
    SwiftParser& operator=(const SwiftParser&) = delete;

    /// Parses source text. Fails only for text that is not UTF-8, too large, that the parser
    /// gives up on (its work limit, `WorkBudget::forParse`, or the far-off time limit behind it)
    /// or that memory does not suffice for; syntax errors give a tree with `Error` nodes
    /// (`hasSyntaxErrors()`). The tree's walk budget is in proportion to its nodes. Never throws.
    Result<SyntaxTree, ParseError> parse(std::string source);
    /// Reads (`readSourceFile` with the options' limit) and parses a file. Never throws.
    Result<SyntaxTree, ParseError> parseFile(const std::filesystem::path& path);
    /// The whole content of a regular file (a symbolic link to one is fine), read without
    /// blocking on anything else: a folder, FIFO, device or socket is `Unreadable`, a file over
    /// `maxBytes` is `FileTooLarge` and is not read. Messages name the path.
    static Result<std::string, ParseError> readSourceFile(const std::filesystem::path& path,
                                                          std::uint64_t maxBytes);
    /// The options' file size limit; `setMaxFileBytes` changes it for later files.
    std::uint64_t maxFileBytes() const;
    void setMaxFileBytes(std::uint64_t bytes);

    /// The tree-sitter parse alone, without building a tree (for measurements). `source` must be
    /// prepared already (`prepareSource`). Returns whether the raw tree has an error, or
    /// `ParserFailed`.
    Result<bool, ParseError> parseRaw(std::string_view preparedSource);
    /// The budget steps the last parse (or `parseRaw`) took, for measurements.
    std::uint64_t lastParseSteps() const;
    /// `source` with directives and Void arguments blanked and a final line break, as `parse`
    /// hands it to tree-sitter.
    static std::string prepareSource(std::string_view source);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace ordalis::syntax
