#pragma once

#include "syntax/ParseError.h"
#include "syntax/SyntaxTree.h"

#include <ordalis/support/Result.h>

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
    struct Options {
        /// Blank compiler directive lines and Void arguments before parsing.
        bool prepareSource = true;
    };

    SwiftParser();
    explicit SwiftParser(Options options);
    ~SwiftParser();
    SwiftParser(const SwiftParser&) = delete;
    SwiftParser& operator=(const SwiftParser&) = delete;

    /// Parses source text. Fails only for text that is not UTF-8, too large, or that the parser
    /// gives up on (time limit); syntax errors give a tree with `Error` nodes
    /// (`hasSyntaxErrors()`).
    Result<SyntaxTree, ParseError> parse(std::string source);
    /// Reads and parses a file; an unreadable file is `ParseError::Kind::Unreadable`.
    Result<SyntaxTree, ParseError> parseFile(const std::filesystem::path& path);

    /// The tree-sitter parse alone, without building a tree (for measurements). `source` must be
    /// prepared already (`prepareSource`). Returns whether the raw tree has an error, or
    /// `ParserFailed`.
    Result<bool, ParseError> parseRaw(std::string_view preparedSource);
    /// `source` with directives and Void arguments blanked and a final line break, as `parse`
    /// hands it to tree-sitter.
    static std::string prepareSource(std::string_view source);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace ordalis::syntax
