/*
 * Reads property-list text by recursive descent, with one cursor that moves forward through the
 * caller's text. `parsePlist` runs a `Parser`, whose `parseValue` picks a method by the first
 * character; dictionaries and arrays call back into it for what they hold. Blanks and comments are
 * skipped between tokens only. A syntax error is thrown as a `Failure` that points at the
 * offending byte, and only then is the text scanned again to work out line and column.
 */
#include "xcode/PlistParser.h"

#include <ordalis/support/DecodeGuard.h>
#include <ordalis/support/Utf8Scalar.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <string>
#include <utility>

namespace ordalis::xcode {

namespace {

// Each byte has one class. A slash is classed as `unquoted` although it can also open a comment,
// so `skipTrivia` has to look at the character after it.
enum CharClass : std::uint8_t { other = 0, space = 1, unquoted = 2 };

// Built at compile time. Bytes not set here, among them quotes, brackets and those from 0x80 up,
// stay `other`, which ends an unquoted string. The casts matter where `char` is signed, since a
// negative value is no index.
constexpr std::array<std::uint8_t, 256> makeCharClasses() {
    std::array<std::uint8_t, 256> table{};
    for (const char c : std::string_view(" \t\n\r\v\f"))
        table[static_cast<unsigned char>(c)] = space;
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = unquoted;
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = unquoted;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = unquoted;
    for (const char c : std::string_view("_$/:.-"))
        table[static_cast<unsigned char>(c)] = unquoted;
    return table;
}

constexpr std::array<std::uint8_t, 256> charClasses = makeCharClasses();

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit; callers test the sign before
// they use the value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Splits the code point into a lead byte and continuation bytes of six bits each: 0xE9 becomes
// 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29). Surrogates are not checked here, because
// `readUnicodeEscape` joins or refuses them first.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Thrown inside the parser only; `parsePlist` turns it into a `PlistError`.
struct Failure {
    // Points into the text being parsed, or at its end, so that `errorAt` can count up to it.
    const char* at;
    std::string message;
};

// The cursor stays between the start and the end of the text. The text need not end in NUL, so
// each read needs a test against the end first. A method that parses a value starts with the
// cursor on its first character and leaves it just after the last.
class Parser {
public:
    explicit Parser(std::string_view text)
        : m_begin(text.data())
        , m_cursor(text.data())
        , m_end(text.data() + text.size()) {}

    PlistValue parseDocument();

private:
    [[noreturn]] static void fail(const char* at, std::string message) {
        throw Failure{at, std::move(message)};
    }

    bool atEnd() const { return m_cursor == m_end; }
    // Must not be called at the end of the text.
    char peek() const { return *m_cursor; }

    void skipTrivia();
    void skipComment();
    void expect(char c, const char* message);
    PlistValue parseValue(std::size_t depth);
    PlistValue parseDictionary(std::size_t depth);
    PlistValue parseArray(std::size_t depth);
    PlistData parseData();
    std::string parseString();
    std::string parseQuoted();
    void appendEscape(std::string& out);
    char32_t readUnicodeEscape(const char* start);
    char32_t readOctalEscape(const char* start);
    void appendRawUtf8(std::string& out);

    const char* m_begin;
    const char* m_cursor;
    const char* m_end;
};

// An empty text, or one with only blanks and comments, is an error, and so is anything but trivia
// after the root value.
PlistValue Parser::parseDocument() {
    if (m_end - m_cursor >= 3 && std::string_view(m_cursor, 3) == "\xEF\xBB\xBF")
        m_cursor += 3;
    skipTrivia();
    if (atEnd())
        fail(m_cursor, "the text holds no value");
    PlistValue root = parseValue(0);
    skipTrivia();
    if (!atEnd())
        fail(m_cursor, "unexpected text after the root value");
    return root;
}

void Parser::skipTrivia() {
    while (!atEnd()) {
        const unsigned char c = static_cast<unsigned char>(peek());
        if (charClasses[c] == space) {
            ++m_cursor;
        } else if (c == '/' && m_end - m_cursor >= 2 &&
                   (m_cursor[1] == '/' || m_cursor[1] == '*')) {
            skipComment();
        } else {
            return;
        }
    }
}

// Needs the cursor on a slash with a slash or star after it. A line comment stops before its line
// break, which `skipTrivia` then takes as a blank.
void Parser::skipComment() {
    const char* start = m_cursor;
    if (m_cursor[1] == '/') {
        while (!atEnd() && peek() != '\n' && peek() != '\r')
            ++m_cursor;
        return;
    }
    const std::string_view rest(m_cursor + 2, static_cast<std::size_t>(m_end - m_cursor - 2));
    const std::size_t close = rest.find("*/");
    if (close == std::string_view::npos)
        fail(start, "unterminated comment");
    m_cursor = rest.data() + close + 2;
}

// Skips trivia first, so a failure points at the character found in place of `c`, not at the
// blanks before it.
void Parser::expect(char c, const char* message) {
    skipTrivia();
    if (atEnd() || peek() != c)
        fail(m_cursor, message);
    ++m_cursor;
}

// `depth` is the number of containers open around the value: 0 for the root, 1 inside the
// outermost one. A value of any kind inside 256 open containers is refused, which bounds the
// recursion. Callers make sure that the cursor is not at the end.
PlistValue Parser::parseValue(std::size_t depth) {
    if (depth >= maximumPlistDepth)
        fail(m_cursor, "arrays and dictionaries nest too deeply");
    switch (peek()) {
    case '{':
        return parseDictionary(depth + 1);
    case '(':
        return parseArray(depth + 1);
    case '<':
        return PlistValue(parseData());
    default:
        return PlistValue(parseString());
    }
}

// Entries are appended as they come, so duplicate keys are kept and `PlistValue::find` chooses
// among them. The semicolon is required after the last entry too.
PlistValue Parser::parseDictionary(std::size_t depth) {
    ++m_cursor;
    PlistValue::Dictionary entries;
    for (;;) {
        skipTrivia();
        if (atEnd())
            fail(m_cursor, "unterminated dictionary: expected '}'");
        if (peek() == '}')
            break;
        std::string key = parseString();
        expect('=', "expected '=' after a dictionary key");
        skipTrivia();
        if (atEnd())
            fail(m_cursor, "expected a value after '='");
        PlistValue value = parseValue(depth);
        expect(';', "expected ';' after a dictionary value");
        entries.push_back({std::move(key), std::move(value)});
    }
    ++m_cursor;
    return PlistValue(std::move(entries));
}

// After a comma the loop starts over and accepts a closing bracket, so `( a, b, )` holds two
// items. In `(a,,b)` the second comma reaches `parseString`, which refuses it.
PlistValue Parser::parseArray(std::size_t depth) {
    ++m_cursor;
    PlistValue::Array items;
    for (;;) {
        skipTrivia();
        if (atEnd())
            fail(m_cursor, "unterminated array: expected ')'");
        if (peek() == ')')
            break;
        items.push_back(parseValue(depth));
        skipTrivia();
        if (atEnd())
            fail(m_cursor, "unterminated array: expected ')'");
        if (peek() == ',')
            ++m_cursor;
        else if (peek() != ')')
            fail(m_cursor, "expected ',' or ')' in an array");
    }
    ++m_cursor;
    return PlistValue(std::move(items));
}

PlistData Parser::parseData() {
    const char* start = m_cursor++;
    PlistData data;
    // Holds the first digit of a byte until the second arrives; -1 means none, as 0 is a valid
    // digit. For `<0f 1c>` the digits 0 and f give 0x0F, then 1 and c give 0x1C. Blanks may also
    // fall between the two digits of a byte.
    int pending = -1;
    for (;;) {
        skipTrivia();
        if (atEnd())
            fail(start, "unterminated data: expected '>'");
        if (peek() == '>')
            break;
        const int digit = hexDigit(peek());
        if (digit < 0)
            fail(m_cursor, "expected a hexadecimal digit in data");
        if (pending < 0) {
            pending = digit;
        } else {
            data.bytes += static_cast<char>((pending << 4) | digit);
            pending = -1;
        }
        ++m_cursor;
    }
    if (pending >= 0)
        fail(m_cursor, "data holds an odd number of hexadecimal digits");
    ++m_cursor;
    return data;
}

// Serves for keys and values alike. An empty unquoted run is an error, so an empty string has to
// be written with quotes.
std::string Parser::parseString() {
    if (peek() == '"' || peek() == '\'')
        return parseQuoted();
    const char* start = m_cursor;
    while (!atEnd() && charClasses[static_cast<unsigned char>(peek())] == unquoted)
        ++m_cursor;
    if (m_cursor == start)
        fail(m_cursor, "unexpected character: expected a string, '{', '(' or '<'");
    return std::string(start, m_cursor);
}

// Copies plain ASCII in whole runs and stops only at the closing quote, a backslash, a NUL or a
// byte from 0x80 up. An unterminated string is reported at its opening quote, not at the end of
// the text.
std::string Parser::parseQuoted() {
    const char* start = m_cursor;
    const char quote = *m_cursor++;
    std::string out;
    for (;;) {
        const char* run = m_cursor;
        while (!atEnd() && peek() != quote && peek() != '\\' && peek() != '\0' &&
               static_cast<unsigned char>(peek()) < 0x80)
            ++m_cursor;
        out.append(run, m_cursor);
        if (atEnd())
            fail(start, "unterminated string");
        const char c = peek();
        if (c == quote) {
            ++m_cursor;
            return out;
        }
        if (c == '\\')
            appendEscape(out);
        else if (c == '\0')
            fail(m_cursor, "a string holds a NUL byte");
        else
            appendRawUtf8(out);
    }
}

// Checks one multi-byte character and copies it whole, so the cursor cannot come to rest inside
// it.
void Parser::appendRawUtf8(std::string& out) {
    const auto scalar = decodeUtf8(std::string_view(m_cursor, m_end));
    if (!scalar)
        fail(m_cursor, "the text is not valid UTF-8");
    out.append(m_cursor, scalar->length);
    m_cursor += scalar->length;
}

// `start` stays on the backslash so that errors point there. The one-letter escapes leave the
// cursor on the letter for the final increment; the other branches return early because they have
// already moved it.
void Parser::appendEscape(std::string& out) {
    const char* start = m_cursor++;
    if (atEnd())
        fail(start, "unterminated string");
    const char c = peek();
    switch (c) {
    case 'a':
        out += '\a';
        break;
    case 'b':
        out += '\b';
        break;
    case 'f':
        out += '\f';
        break;
    case 'n':
        out += '\n';
        break;
    case 'r':
        out += '\r';
        break;
    case 't':
        out += '\t';
        break;
    case 'v':
        out += '\v';
        break;
    case 'U':
        appendUtf8(out, readUnicodeEscape(start));
        return;
    default:
        if (c >= '0' && c <= '7') {
            appendUtf8(out, readOctalEscape(start));
            return;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            appendRawUtf8(out);
            return;
        }
        // Any other ASCII character stands for itself, which is how an escaped quote or backslash
        // gets into a string.
        out += c;
    }
    ++m_cursor;
}

// Reads up to three octal digits at the cursor as a Latin-1 character.
char32_t Parser::readOctalEscape(const char* start) {
    unsigned value = 0;
    for (int i = 0; i < 3 && !atEnd() && peek() >= '0' && peek() <= '7'; ++i)
        value = value * 8 + static_cast<unsigned>(*m_cursor++ - '0');
    // Three digits can reach 511, so the range needs a test. `\351` is 3 * 64 + 5 * 8 + 1 = 233,
    // which `appendUtf8` writes as two bytes.
    if (value > 0xFF)
        fail(start, "an octal escape is larger than \\377");
    // An escaped NUL would cut file-system paths short just as a raw one would.
    if (value == 0)
        fail(start, "a string holds a NUL byte");
    return value;
}

// Reads \Uxxxx at `start` (cursor on the U), joining a surrogate pair into one code point.
char32_t Parser::readUnicodeEscape(const char* start) {
    // Steps over the U and takes one to four digits, stopping early at the first character that is
    // not hexadecimal.
    const auto readUnit = [this](const char* at) {
        ++m_cursor;
        unsigned unit = 0;
        int digits = 0;
        for (; digits < 4 && !atEnd() && hexDigit(peek()) >= 0; ++digits)
            unit = unit * 16 + static_cast<unsigned>(hexDigit(*m_cursor++));
        if (digits == 0)
            fail(at, "\\U needs hexadecimal digits");
        return unit;
    };
    const unsigned unit = readUnit(start);
    if (unit == 0)
        fail(start, "a string holds a NUL byte");
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        fail(start, "a \\U escape holds a lone low surrogate");
    // Outside the high-surrogate range one unit is already the whole code point.
    if (unit < 0xD800 || unit > 0xDBFF)
        return unit;
    const char* second = m_cursor;
    if (m_end - m_cursor < 2 || m_cursor[0] != '\\' || m_cursor[1] != 'U')
        fail(start, "a \\U escape holds a high surrogate without its low half");
    ++m_cursor;
    const unsigned low = readUnit(second);
    if (low < 0xDC00 || low > 0xDFFF)
        fail(start, "a \\U escape holds a high surrogate without its low half");
    // Each half carries ten bits: for `\Ud83d\Ude00`, 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

PlistError errorAt(std::string_view text, const char* at, std::string message) {
    PlistError error{std::move(message), 1, 1};
    const char* lineStart = text.data();
    for (const char* p = text.data(); p < at; ++p) {
        const bool lineBreak = *p == '\n' || (*p == '\r' && (p + 1 == at || p[1] != '\n'));
        if (lineBreak) {
            ++error.line;
            lineStart = p + 1;
        }
    }
    for (const char* p = lineStart; p < at; ++p) {
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80)
            ++error.column;
    }
    return error;
}

} // namespace

Result<PlistValue, PlistError> parsePlist(std::string_view text) {
    return guardedDecode(
        [&]() -> Result<PlistValue, PlistError> {
            try {
                return Parser(text).parseDocument();
            } catch (Failure& failure) {
                return errorAt(text, failure.at, std::move(failure.message));
            }
        },
        [](DecodeFault fault, std::string_view what) -> Result<PlistValue, PlistError> {
            if (fault == DecodeFault::outOfMemory)
                return PlistError{"not enough memory to read the text", 1, 1};
            return PlistError{"cannot read the text: " + std::string(what), 1, 1};
        });
}

} // namespace ordalis::xcode
