/*
 * Trims and splits UTF-8 text by Unicode white space and line breaks without converting it. Both
 * public functions step through the bytes with decodeAt, which moves on by at least one byte even
 * over malformed input, so their loops end.
 */
#include "analysis/TextTrimming.h"

#include <cstddef>
#include <cstdint>

namespace ordalis {

namespace {

bool isSpaceSeparator(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhiteSpaceOrLineBreak(char32_t c) {
    return c == 0x09 || isLineBreak(c) || isSpaceSeparator(c);
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the character that starts at `at`; `length` is its byte count. Malformed bytes are
// taken one at a time and never count as white space.
char32_t decodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A stray continuation byte (0x80 to 0xBF) gives 0 here and is then taken as one malformed
    // byte.
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) {
        length = 1;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For C2 A0 that is 0x02, and the loop makes (0x02 << 6) | 0x20 = 0xA0.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!isContinuation(byte)) {
            length = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (byte & 0x3F);
    }
    return c;
}

// The start of the character that ends just before `end`.
std::size_t previousStart(std::string_view text, std::size_t end) {
    // Needs `end` above 0. Goes back over at most three continuation bytes, the most a four-byte
    // character has.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && isContinuation(static_cast<unsigned char>(text[start])))
        --start;
    return start;
}

} // namespace

std::string trimmed(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t length = 0;
        if (!isWhiteSpaceOrLineBreak(decodeAt(text, begin, length)))
            break;
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = previousStart(text, end);
        std::size_t length = 0;
        const char32_t c = decodeAt(text, start, length);
        // The character must end exactly at `end`. For `x`, a space and a stray 0x80,
        // previousStart lands on the space, whose length 1 falls short of `end`; without this test
        // the stray byte would be cut off along with the space.
        if (start < begin || start + length != end || !isWhiteSpaceOrLineBreak(c))
            break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t lineStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        const char32_t c = decodeAt(text, at, length);
        if (!isLineBreak(c)) {
            at += length;
            continue;
        }
        lines.push_back(text.substr(lineStart, at - lineStart));
        // Takes CR LF as one break: "a\r\nb" gives two lines, not three.
        if (c == 0x0D && at + 1 < text.size() && text[at + 1] == '\n')
            ++length;
        at += length;
        lineStart = at;
    }
    // The rest is added even when empty: "" gives one empty line, "a\n" gives "a" and "". The
    // views point into the caller's text, which must outlive them.
    lines.push_back(text.substr(lineStart));
    return lines;
}

} // namespace ordalis
