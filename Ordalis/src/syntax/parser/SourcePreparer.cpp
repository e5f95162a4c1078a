#include "syntax/parser/SourcePreparer.h"

#include <algorithm>
#include <unordered_map>

namespace ordalis::syntax {

namespace {

bool isIdentifierByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (static_cast<unsigned char>(c) >= 0x80);
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// The bytes that can start or end a comment, string, directive, line, parenthesis or brace, or
// begin a construct that is blanked.
bool isSpecialInCode(char c) {
    switch (c) {
    case '\n':
    case '\r':
    case '/':
    case '"':
    case '#':
    case '(':
    case ')':
    case '{':
    case '}':
    case '@':
    case '_':
    case 'c':
    case 's':
    case 't':
        return true;
    default:
        return false;
    }
}

// Scans the source once, keeping track of comments and (raw, multi-line, interpolated) string
// literals, and blanks what `SourcePreparer` promises.
class Scanner {
public:
    explicit Scanner(std::string_view source)
        : m_source(source) {
        m_out.text = source;
    }

    SourcePreparer::Prepared run() {
        while (m_pos < m_source.size())
            step();
        // For the parser a lone CR is a LF, and the CR of CRLF a blank; NUL bytes become blanks
        // too (the grammar's scanner reads past its directive names when NUL follows).
        std::string& text = m_out.text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r')
                text[i] = i + 1 < text.size() && text[i + 1] == '\n' ? ' ' : '\n';
            else if (text[i] == '\0')
                text[i] = ' ';
        }
        std::sort(m_out.blanked.begin(), m_out.blanked.end(),
                  [](const auto& a, const auto& b) { return a.start < b.start; });
        return std::move(m_out);
    }

private:
    // One string literal being read: its delimiter and the interpolation depth of code in it.
    struct StringState {
        bool multiline = false;
        std::size_t hashes = 0;
        int parenDepth = -1; ///< -1 while in the literal's text, >= 0 inside `\( ... )`
    };

    char at(std::size_t pos) const { return pos < m_source.size() ? m_source[pos] : '\0'; }
    bool startsWith(std::size_t pos, std::string_view text) const {
        return m_source.substr(std::min(pos, m_source.size())).substr(0, text.size()) == text;
    }
    /// Whether `count` copies of `c` stand at `pos`.
    bool repeats(std::size_t pos, char c, std::size_t count) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (at(pos + i) != c)
                return false;
        }
        return true;
    }
    bool inStringText() const { return !m_strings.empty() && m_strings.back().parenDepth < 0; }

    void step() {
        const std::size_t size = m_source.size();
        if (inStringText()) {
            // Most bytes of a literal's text matter not at all.
            while (m_pos < size && m_source[m_pos] != '\\' && m_source[m_pos] != '"' &&
                   !isLineBreak(m_source[m_pos]))
                ++m_pos;
            if (m_pos < size)
                stepInString();
            return;
        }
        // Most bytes of code: only whether a line has begun matters.
        while (m_pos < size && !isSpecialInCode(m_source[m_pos])) {
            m_atLineStart = m_atLineStart && isSpace(m_source[m_pos]);
            ++m_pos;
        }
        if (m_pos < size)
            stepInCode();
    }

    void stepInCode() {
        char c = m_source[m_pos];
        const bool firstOnLine = m_atLineStart && !isSpace(c) && !isLineBreak(c);
        if (firstOnLine) {
            m_atLineStart = false;
            if (c == '#' && blankDirective())
                return;
        }
        if (isLineBreak(c)) {
            m_atLineStart = true;
            ++m_pos;
        } else if (startsWith(m_pos, "//")) {
            skipLineComment();
        } else if (startsWith(m_pos, "/*")) {
            skipBlockComment();
        } else if (c == '#' && blankLongHashRun()) {
            return;
        } else if (c == '"' || (c == '#' && stringStartAfterHashes(m_pos))) {
            openString();
        } else if (c == '#' && !firstOnLine && blankBareMacro()) {
            return;
        } else if (c == '(') {
            if (blankThrownType() || blankUnsafeArgument() || blankFunctionTypeSelf())
                return;
            if (!blankVoidArgument() && !m_strings.empty())
                ++m_strings.back().parenDepth;
            ++m_pos;
        } else if (c == '{') {
            m_braces.push_back({m_switchPending, m_pos});
            m_switchPending = false;
            ++m_pos;
        } else if (c == '}') {
            if (!m_braces.empty())
                m_braces.pop_back();
            ++m_pos;
        } else if (c == '@' && blankCaseBodyAttribute()) {
            return;
        } else if (c == '_' && blankUnnamedLabel()) {
            return;
        } else if (c == 's' && (blankSendingSpecifier() || noteSwitch())) {
            return;
        } else if (c == 't' && blankAwaitAfterTry()) {
            return;
        } else if (c == 'c' && blankConsumeOperator()) {
            return;
        } else if (c == ')' && !m_strings.empty()) {
            --m_strings.back().parenDepth; // back to the text at -1
            ++m_pos;
        } else {
            ++m_pos;
        }
    }

    void stepInString() {
        StringState& state = m_strings.back();
        char c = m_source[m_pos];
        if (c == '\\' && repeats(m_pos + 1, '#', state.hashes)) {
            std::size_t after = m_pos + 1 + state.hashes;
            if (at(after) == '(') {
                state.parenDepth = 0;
                m_pos = after + 1;
            } else {
                m_pos = after + 1; // an escaped character
            }
            return;
        }
        if (c == '"' && closesString(state)) {
            m_pos += (state.multiline ? 3 : 1) + state.hashes;
            m_strings.pop_back();
            return;
        }
        if (isLineBreak(c) && !state.multiline) {
            m_strings.pop_back(); // an unterminated single-line literal ends at its line
            return;
        }
        ++m_pos;
    }

    bool closesString(const StringState& state) const {
        std::size_t quotes = state.multiline ? 3 : 1;
        return repeats(m_pos, '"', quotes) && repeats(m_pos + quotes, '#', state.hashes);
    }

    /// Whether the run of `#` that `pos` stands in is followed by `"`. The end of the last run
    /// is kept, so that a long run of `#` costs linear time, not quadratic.
    bool stringStartAfterHashes(std::size_t pos) const {
        if (pos < m_hashRunStart || pos >= m_hashRunEnd) {
            m_hashRunStart = pos;
            m_hashRunEnd = pos;
            while (at(m_hashRunEnd) == '#')
                ++m_hashRunEnd;
        }
        return at(m_hashRunEnd) == '"';
    }

    void openString() {
        StringState state;
        while (at(m_pos) == '#') {
            ++state.hashes;
            ++m_pos;
        }
        if (startsWith(m_pos, "\"\"\"")) {
            state.multiline = true;
            m_pos += 3;
        } else {
            m_pos += 1;
        }
        m_strings.push_back(state);
    }

    void skipLineComment() {
        while (m_pos < m_source.size() && !isLineBreak(m_source[m_pos]))
            ++m_pos;
    }

    void skipBlockComment() {
        int depth = 0;
        while (m_pos < m_source.size()) {
            if (startsWith(m_pos, "/*")) {
                ++depth;
                m_pos += 2;
            } else if (startsWith(m_pos, "*/")) {
                m_pos += 2;
                if (--depth == 0)
                    return;
            } else {
                ++m_pos;
            }
        }
    }

    bool blankDirective();
    bool blankDiagnostic();
    bool blankVoidArgument();
    bool blankSendingSpecifier();
    bool blankThrownType();
    bool blankUnsafeArgument();
    bool blankFunctionTypeSelf();
    bool blankBareMacro();
    bool blankLongHashRun();
    bool blankCaseBodyAttribute();
    bool blankUnnamedLabel();
    bool blankAwaitAfterTry();
    bool blankConsumeOperator();
    bool noteSwitch();
    bool inTypeBody() const;
    /// Whether the `(` whose preceding code ends at `end` follows `case name`.
    bool opensCaseAssociatedValue(std::size_t end) const {
        std::size_t name = end;
        while (name > 0 && isIdentifierByte(m_source[name - 1]))
            --name;
        if (name == end)
            return false;
        const std::size_t keyword = lastNonSpaceBefore(name);
        return keyword >= 4 && keyword < name && wordAt(keyword - 4, "case");
    }
    /// Whether `word` stands at `pos` as a whole word.
    bool wordAt(std::size_t pos, std::string_view word) const {
        return startsWith(pos, word) && !isIdentifierByte(at(pos + word.size())) &&
               (pos == 0 || (!isIdentifierByte(m_source[pos - 1]) && m_source[pos - 1] != '`' &&
                             m_source[pos - 1] != '.' && m_source[pos - 1] != '#'));
    }
    /// The end of the identifier that starts at `pos` (`pos` itself when there is none).
    std::size_t identifierEnd(std::size_t pos) const {
        while (pos < m_source.size() && isIdentifierByte(m_source[pos]))
            ++pos;
        return pos;
    }
    /// The position after the `)` that closes the `(` at `open`, on the same line and outside
    /// strings and comments; 0 when there is none. The pairs of a stretch of code are matched
    /// once and kept, so a line of many `(` costs linear time, not quadratic.
    std::size_t closingParenthesis(std::size_t open) const {
        if (at(open) != '(')
            return 0;
        if (open < m_pairsStart || open >= m_pairsEnd)
            matchParentheses(open);
        const auto found = m_pairs.find(open);
        return found == m_pairs.end() ? 0 : found->second;
    }
    /// Matches the parentheses from `start` up to the first line break, string, comment or brace.
    void matchParentheses(std::size_t start) const {
        m_pairs.clear();
        std::vector<std::size_t> open;
        std::size_t pos = start;
        for (; pos < m_source.size(); ++pos) {
            const char c = m_source[pos];
            if (isLineBreak(c) || c == '"' || c == '/' || c == '{' || c == '}')
                break;
            if (c == '(') {
                open.push_back(pos);
            } else if (c == ')' && !open.empty()) {
                m_pairs.emplace(open.back(), pos + 1);
                open.pop_back();
            }
        }
        m_pairsStart = start;
        m_pairsEnd = pos;
    }
    void blank(std::size_t start, std::size_t end) {
        if (start >= end)
            return;
        std::fill(m_out.text.begin() + std::ptrdiff_t(start),
                  m_out.text.begin() + std::ptrdiff_t(end), ' ');
        m_out.blanked.push_back({std::uint32_t(start), std::uint32_t(end)});
    }
    std::size_t skipSpacesForward(std::size_t pos) const {
        while (pos < m_source.size() && (isSpace(m_source[pos]) || isLineBreak(m_source[pos])))
            ++pos;
        return pos;
    }
    std::size_t lastNonSpaceBefore(std::size_t pos) const {
        while (pos > 0 && (isSpace(m_source[pos - 1]) || isLineBreak(m_source[pos - 1])))
            --pos;
        return pos; // the byte before `pos` is the one, or pos == 0
    }

    std::string_view m_source;
    SourcePreparer::Prepared m_out;
    std::size_t m_pos = 0;
    bool m_atLineStart = true;
    std::vector<StringState> m_strings;
    /// An open brace: where it stands, and whether it opens the body of a `switch`.
    struct Brace {
        bool switchBody = false;
        std::size_t position = 0;
    };
    std::vector<Brace> m_braces;
    bool m_switchPending = false;
    /// Matched parentheses of the stretch [m_pairsStart, m_pairsEnd): open position to the
    /// position after its `)`.
    mutable std::unordered_map<std::size_t, std::size_t> m_pairs;
    mutable std::size_t m_pairsStart = 0;
    mutable std::size_t m_pairsEnd = 0;
    mutable std::size_t m_hashRunStart = 0;
    mutable std::size_t m_hashRunEnd = 0;
};

bool Scanner::blankDirective() {
    if (blankDiagnostic())
        return true;
    static constexpr std::string_view directives[] = {"#if", "#elseif", "#else", "#endif"};
    for (std::string_view directive : directives) {
        if (!startsWith(m_pos, directive) || isIdentifierByte(at(m_pos + directive.size())))
            continue;
        std::size_t end = m_pos + directive.size();
        while (end < m_source.size() && !isLineBreak(m_source[end]) && !startsWith(end, "//") &&
               !startsWith(end, "/*"))
            ++end;
        blank(m_pos, end);
        m_pos = end;
        return true;
    }
    return false;
}

// `#error("...")`, `#warning("...")` and `#sourceLocation(...)` lines: the grammar takes them
// only among statements, not among the members of a type. Blanked up to their closing
// parenthesis (a string in them may hold anything), or to the end of the line.
bool Scanner::blankDiagnostic() {
    static constexpr std::string_view diagnostics[] = {"#error", "#warning", "#sourceLocation"};
    for (std::string_view diagnostic : diagnostics) {
        if (!startsWith(m_pos, diagnostic) || isIdentifierByte(at(m_pos + diagnostic.size())))
            continue;
        std::size_t end = m_pos + diagnostic.size();
        bool inString = false;
        int depth = 0;
        while (end < m_source.size() && !isLineBreak(m_source[end])) {
            const char c = m_source[end++];
            if (inString) {
                if (c == '\\')
                    ++end;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth <= 0) {
                break;
            }
        }
        end = std::min(end, m_source.size());
        blank(m_pos, end);
        m_pos = end;
        return true;
    }
    return false;
}

// `nonisolated(unsafe)`: the grammar knows the modifier but not its argument, and not the
// modifier at all on a local variable: there the whole modifier goes.
bool Scanner::blankUnsafeArgument() {
    constexpr std::string_view word = "nonisolated";
    if (m_pos < word.size() || m_source.substr(m_pos - word.size(), word.size()) != word)
        return false;
    const std::size_t inner = skipSpacesForward(m_pos + 1);
    if (!wordAt(inner, "unsafe"))
        return false;
    const std::size_t close = skipSpacesForward(inner + 6);
    if (at(close) != ')')
        return false;
    const bool local = !m_braces.empty() && !inTypeBody();
    blank(local ? m_pos - word.size() : m_pos, close + 1);
    m_pos = close + 1;
    return true;
}

// Whether the innermost open brace opens the body of a type or extension, as its header tells
// (`struct S: P {`, `extension A where B {`), not that of a function, accessor or closure.
bool Scanner::inTypeBody() const {
    constexpr std::size_t longestHeader = 1000;
    const std::size_t end = m_braces.back().position;
    std::size_t start = end;
    while (start > 0 && end - start < longestHeader && m_source[start - 1] != '{' &&
           m_source[start - 1] != '}' && m_source[start - 1] != ';')
        --start;
    static constexpr std::string_view types[] = {"class", "struct",   "enum",
                                                 "actor", "protocol", "extension"};
    static constexpr std::string_view code[] = {"func",      "init", "deinit", "var", "let",
                                                "subscript", "get",  "set",    "in"};
    bool type = false;
    for (std::size_t pos = start; pos < end; ++pos) {
        if (!isIdentifierByte(m_source[pos]) ||
            (pos > start && isIdentifierByte(m_source[pos - 1])))
            continue;
        const auto is = [&](std::string_view word) { return wordAt(pos, word); };
        if (std::any_of(std::begin(code), std::end(code), is))
            return false;
        type = type || std::any_of(std::begin(types), std::end(types), is);
    }
    return type;
}

// The ownership operator `consume x`, which the grammar does not know: blanked, the operand
// stays. Only where an expression begins and an operand follows; `consume(x)` is a call.
bool Scanner::blankConsumeOperator() {
    constexpr std::string_view word = "consume";
    if (!wordAt(m_pos, word))
        return false;
    const std::size_t after = m_pos + word.size();
    std::size_t operand = after;
    while (isSpace(at(operand)))
        ++operand;
    const char first = at(operand);
    const std::size_t before = lastNonSpaceBefore(m_pos);
    const char previous = before > 0 ? m_source[before - 1] : '\0';
    const bool expressionStart = previous == '=' || previous == '(' || previous == ',' ||
                                 previous == '[' || previous == ':' ||
                                 (before >= 6 && wordAt(before - 6, "return"));
    if (operand == after || !isIdentifierByte(first) || (first >= '0' && first <= '9') ||
        !expressionStart) {
        m_pos = after;
        return true;
    }
    blank(m_pos, after);
    m_pos = after;
    return true;
}

// A function type as an expression, `(() throws -> T).self`, which the grammar cannot read:
// blanked, `.self` is left, an implicit member expression (a function type names no type).
bool Scanner::blankFunctionTypeSelf() {
    const std::size_t end = closingParenthesis(m_pos);
    if (end == 0 || !startsWith(end, ".self") || isIdentifierByte(at(end + 5)))
        return false;
    if (m_source.substr(m_pos, end - m_pos).find("->") == std::string_view::npos)
        return false;
    blank(m_pos, end);
    m_pos = end;
    return true;
}

// A run of more `#` than any raw-string delimiter uses is no Swift, and the grammar's lexer
// takes quadratic time over it, which the parse's work steps do not count: blanked.
bool Scanner::blankLongHashRun() {
    constexpr std::size_t longestDelimiter = 32;
    if (m_pos > 0 && m_source[m_pos - 1] == '#')
        return false;
    std::size_t end = m_pos;
    while (end - m_pos <= longestDelimiter && at(end) == '#')
        ++end;
    if (end - m_pos <= longestDelimiter)
        return false;
    while (at(end) == '#')
        ++end;
    blank(m_pos, end);
    m_pos = end;
    return true;
}

// A freestanding macro without arguments (`#isolation`, `#_sourceLocation`): the grammar reads
// `#name` only with an argument list or a trailing closure. Without its `#` it is a name.
bool Scanner::blankBareMacro() {
    static constexpr std::string_view known[] = {
        "file",        "fileID",         "filePath",    "line",         "column",
        "function",    "dsohandle",      "selector",    "keyPath",      "available",
        "unavailable", "colorLiteral",   "fileLiteral", "imageLiteral", "externalMacro",
        "if",          "elseif",         "else",        "endif",        "error",
        "warning",     "sourceLocation",
    };
    const std::size_t end = identifierEnd(m_pos + 1);
    if (end == m_pos + 1)
        return false;
    const std::string_view name = m_source.substr(m_pos + 1, end - m_pos - 1);
    if (std::find(std::begin(known), std::end(known), name) != std::end(known))
        return false;
    std::size_t next = end;
    while (isSpace(at(next)))
        ++next;
    if (at(next) == '(' || at(next) == '{' || at(next) == '<')
        return false;
    blank(m_pos, m_pos + 1);
    m_pos = end;
    return true;
}

bool Scanner::noteSwitch() {
    if (!wordAt(m_pos, "switch"))
        return false;
    m_switchPending = true;
    m_pos += 6;
    return true;
}

// An attribute of a declaration that follows a statement in a `case` body (`case .a: g();
// @MainActor func h() {}`), which the grammar cannot read; the first statement of a case, and
// `@unknown default:`, it reads. The attribute names no type the analysis records there.
bool Scanner::blankCaseBodyAttribute() {
    if (m_braces.empty() || !m_braces.back().switchBody)
        return false;
    const std::size_t before = lastNonSpaceBefore(m_pos);
    if (before == 0)
        return false;
    const char previous = m_source[before - 1];
    if (previous == ':' || previous == '(' || previous == '[' || previous == ',' ||
        previous == '=' || previous == '<' || previous == '{' || previous == '@')
        return false;
    std::size_t end = identifierEnd(m_pos + 1);
    if (end == m_pos + 1 || m_source.substr(m_pos + 1, end - m_pos - 1) == "unknown")
        return false;
    if (at(end) == '(') {
        end = closingParenthesis(end);
        if (end == 0)
            return false;
    }
    static constexpr std::string_view declarations[] = {
        "func",   "var",     "let",         "class", "struct", "enum", "actor",   "typealias",
        "static", "private", "fileprivate", "final", "lazy",   "weak", "unowned", "nonisolated"};
    const std::size_t next = skipSpacesForward(end);
    const bool declaration =
        at(next) == '@' || std::any_of(std::begin(declarations), std::end(declarations),
                                       [&](std::string_view word) { return wordAt(next, word); });
    if (!declaration)
        return false;
    blank(m_pos, end);
    m_pos = end;
    return true;
}

// An unnamed label in a function type, `(_: Node) -> Void`, or among an enum case's associated
// values, `case starred(_: Int? = nil)`, which the grammar cannot read; blanked, the type is the
// same. Parameter lists of declarations (after a name or generic clause) and of closures (after
// `{` or a capture list) read it and keep it.
bool Scanner::blankUnnamedLabel() {
    if (m_pos > 0 && (isIdentifierByte(m_source[m_pos - 1]) || m_source[m_pos - 1] == '`'))
        return false;
    if (isIdentifierByte(at(m_pos + 1)))
        return false;
    std::size_t colon = m_pos + 1;
    while (isSpace(at(colon)))
        ++colon;
    if (at(colon) != ':' || at(colon + 1) == ':')
        return false;
    std::size_t before = lastNonSpaceBefore(m_pos);
    if (before == 0 || (m_source[before - 1] != '(' && m_source[before - 1] != ','))
        return false;
    // The `(` that opens the list, within a few lines.
    std::size_t open = before - 1;
    int depth = 0;
    for (std::size_t scanned = 0; m_source[open] != '(' || depth > 0; ++scanned) {
        const char c = m_source[open];
        if (c == ')')
            ++depth;
        else if (c == '(')
            --depth;
        else if (c == '{' || c == '}' || c == ';' || c == '"' || scanned > 400 || open == 0)
            return false;
        --open;
    }
    const std::size_t opener = lastNonSpaceBefore(open);
    if (opener > 0 && !opensCaseAssociatedValue(opener)) {
        const char c = m_source[opener - 1];
        if (isIdentifierByte(c) || c == '>' || c == '{' || c == ']' || c == '`' || c == '?' ||
            c == '!')
            return false;
    }
    blank(m_pos, colon + 1);
    m_pos = colon + 1;
    return true;
}

// `try await` before the condition's end, `if let v = try await load() {`, which the grammar
// reads as a trailing closure and loses what follows; without the `await` it reads it.
bool Scanner::blankAwaitAfterTry() {
    if (!wordAt(m_pos, "try"))
        return false;
    std::size_t next = m_pos + 3;
    if (at(next) == '?' || at(next) == '!')
        ++next;
    const std::size_t start = next;
    while (isSpace(at(next)))
        ++next;
    if (next == start || !wordAt(next, "await")) {
        m_pos += 3;
        return true;
    }
    blank(next, next + 5);
    m_pos = next + 5;
    return true;
}

// A Void argument: `()` alone in an argument list, or among other arguments, with an optional
// label. Blanks it together with one separating comma so that the rest stays well-formed.
// The grammar knows no `sending` before a type (`x: sending Foo`, `-> sending Foo`) and
// makes it a type of its own; blanked, the type behind it stays.
bool Scanner::blankSendingSpecifier() {
    constexpr std::string_view word = "sending";
    if (!startsWith(m_pos, word) || (m_pos > 0 && isIdentifierByte(m_source[m_pos - 1])))
        return false;
    std::size_t after = m_pos + word.size();
    std::size_t next = after;
    while (isSpace(at(next)))
        ++next;
    char first = at(next);
    if (next == after || !(first == '[' || first == '@' || isIdentifierByte(first)))
        return false;
    std::size_t before = lastNonSpaceBefore(m_pos);
    bool colon = before > 0 && m_source[before - 1] == ':' && at(before - 2) != ':';
    bool arrow = before > 1 && m_source[before - 1] == '>' && m_source[before - 2] == '-';
    if (!colon && !arrow)
        return false;
    blank(m_pos, after);
    m_pos = after;
    return true;
}

// The grammar knows no typed `throws(E)`, and how the parser recovers from it depends on the
// runtime's error recovery (with `async` before it, the whole declaration is lost). Blanked, it
// is a plain `throws`; the thrown type was never a name in use anyway.
bool Scanner::blankThrownType() {
    constexpr std::string_view word = "throws";
    std::size_t end = lastNonSpaceBefore(m_pos);
    if (end < word.size() || m_source.substr(end - word.size(), word.size()) != word ||
        (end > word.size() && (isIdentifierByte(m_source[end - word.size() - 1]) ||
                               m_source[end - word.size() - 1] == '.')))
        return false;
    for (std::size_t gap = end; gap < m_pos; ++gap) {
        if (isLineBreak(m_source[gap]))
            return false;
    }
    int depth = 0;
    for (std::size_t pos = m_pos; pos < m_source.size(); ++pos) {
        char c = m_source[pos];
        if (isLineBreak(c) || c == '"' || c == '/' || c == '{' || c == '}')
            return false;
        if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            blank(m_pos, pos + 1);
            m_pos = pos + 1;
            return true;
        }
    }
    return false;
}

bool Scanner::blankVoidArgument() {
    std::size_t inner = skipSpacesForward(m_pos + 1);
    if (at(inner) != ')' || m_pos == 0)
        return false;
    std::size_t after = skipSpacesForward(inner + 1);
    std::size_t start = m_pos;
    std::size_t before = lastNonSpaceBefore(start);
    if (before > 0 && m_source[before - 1] == ':' && at(before - 2) != ':') {
        std::size_t label = before - 1;
        while (label > 0 && isIdentifierByte(m_source[label - 1]))
            --label;
        if (label == before - 1)
            return false;
        start = label;
        before = lastNonSpaceBefore(label);
    }
    if (before == 0)
        return false;
    char previous = m_source[before - 1];
    char next = at(after);
    if (previous == '(' && next == ')') {
        blank(start, inner + 1);
    } else if (previous == '(' && next == ',') {
        blank(start, after + 1);
    } else if (previous == ',' && (next == ')' || next == ',')) {
        blank(before - 1, inner + 1);
    } else {
        return false;
    }
    m_pos = inner; // continue after the blanked `()`; the caller steps over one byte
    return true;
}

} // namespace

SourcePreparer::Prepared SourcePreparer::prepare(std::string_view source) {
    return Scanner(source).run();
}

} // namespace ordalis::syntax
