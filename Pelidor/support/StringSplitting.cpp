#include "support/StringSplitting.h"

#include <ordalis/support/Utf8Scalar.h>

#include <QChar>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstddef>

namespace pelidor {

namespace {

struct Scalar {
    char32_t value = 0;
    std::size_t offset = 0;
    std::size_t length = 1;
};

constexpr char32_t replacementCharacter = 0xFFFD;

// The scalar that starts at `offset`; an invalid or truncated sequence is one replacement
// character covering one byte.
Scalar scalarAt(std::string_view text, std::size_t offset) {
    const auto scalar = ordalis::decodeUtf8(text.substr(offset));
    if (!scalar)
        return {replacementCharacter, offset, 1};
    return {scalar->value, offset, scalar->length};
}

std::vector<Scalar> scalarsOf(std::string_view text) {
    std::vector<Scalar> scalars;
    for (std::size_t offset = 0; offset < text.size(); offset += scalars.back().length)
        scalars.push_back(scalarAt(text, offset));
    return scalars;
}

bool isUppercaseLetter(char32_t value) {
    auto category = QChar::category(value);
    return category == QChar::Letter_Uppercase || category == QChar::Letter_Titlecase;
}

bool isWhitespace(char32_t value) {
    return value == U'\t' || QChar::category(value) == QChar::Separator_Space;
}

} // namespace

std::vector<std::string> splitAtUppercaseLetters(std::string_view text) {
    std::vector<std::string> parts;
    std::string current;
    for (const Scalar& scalar : scalarsOf(text)) {
        // A blank goes before every upper-case letter, and the text is split at blanks.
        if (isUppercaseLetter(scalar.value) || isWhitespace(scalar.value))
            parts.push_back(std::exchange(current, {}));
        if (!isWhitespace(scalar.value))
            current.append(text.substr(scalar.offset, scalar.length));
    }
    parts.push_back(std::move(current));
    return parts;
}

namespace {

// The byte offsets at which the grapheme clusters of `text` end, in order.
std::vector<std::size_t> graphemeEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    // ASCII, most titles: every character is one cluster but a carriage return before a line
    // feed, and asking Qt costs far more.
    if (std::all_of(text.begin(), text.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        ends.reserve(text.size());
        for (std::size_t index = 0; index < text.size(); ++index)
            if (!(text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n'))
                ends.push_back(index + 1);
        return ends;
    }
    // Grapheme boundaries come from Qt over UTF-16; the table maps them back to byte offsets so
    // that the original bytes are split untouched.
    QString utf16;
    std::vector<std::size_t> byteOffsetAt;
    for (const Scalar& scalar : scalarsOf(text)) {
        byteOffsetAt.resize(static_cast<std::size_t>(utf16.size()) + 1, scalar.offset);
        utf16.append(QString::fromUcs4(&scalar.value, 1));
    }
    byteOffsetAt.resize(static_cast<std::size_t>(utf16.size()) + 1, text.size());

    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, utf16);
    for (qsizetype position = finder.toNextBoundary(); position > 0;
         position = finder.toNextBoundary())
        ends.push_back(byteOffsetAt[static_cast<std::size_t>(position)]);
    return ends;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    return graphemeEnds(text).size();
}

std::size_t characterPrefixBytes(std::string_view text, std::size_t count) {
    const std::vector<std::size_t> ends = graphemeEnds(text);
    return count == 0 ? 0 : count < ends.size() ? ends[count - 1] : text.size();
}

std::pair<std::string, std::string> splitIntoHalves(std::string_view text) {
    const std::vector<std::size_t> ends = graphemeEnds(text);
    const std::size_t firstHalfCount = ends.size() / 2;
    const std::size_t split = firstHalfCount == 0 ? 0 : ends[firstHalfCount - 1];
    return {std::string(text.substr(0, split)), std::string(text.substr(split))};
}

} // namespace pelidor
