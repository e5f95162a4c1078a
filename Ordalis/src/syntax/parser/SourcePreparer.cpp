#include "syntax/parser/SourcePreparer.h"

#include <algorithm>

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

// The bytes that can start or end a comment, string, directive, line or parenthesis.
bool isSpecialInCode(char c) {
    switch (c) {
    case '\n':
    case '\r':
    case '/':
    case '"':
    case '#':
    case '(':
    case ')':
    case 's':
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
        if (m_atLineStart && !isSpace(c) && !isLineBreak(c)) {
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
        } else if (c == '"' || (c == '#' && stringStartAfterHashes(m_pos))) {
            openString();
        } else if (c == '(') {
            if (!blankVoidArgument() && !m_strings.empty())
                ++m_strings.back().parenDepth;
            ++m_pos;
        } else if (c == 's' && blankSendingSpecifier()) {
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

    bool stringStartAfterHashes(std::size_t pos) const {
        while (at(pos) == '#')
            ++pos;
        return at(pos) == '"';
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
    bool blankVoidArgument();
    bool blankSendingSpecifier();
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
};

bool Scanner::blankDirective() {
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
