/*
 * Decodes one UTF-8 scalar at a time and checks whole texts by repeating that. The lead byte fixes
 * the length and the range of the second byte; malformed or cut-off input gives nullopt, not a
 * replacement character.
 */
#include <ordalis/support/Utf8Scalar.h>

namespace ordalis {

std::optional<Utf8Scalar> decodeUtf8(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return Utf8Scalar{lead, 1};
    // The second byte's range rules out overlong forms (E0, F0), surrogates (ED) and values
    // above U+10FFFF (F4); every other continuation byte is 80...BF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong two-byte forms, so the range starts at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return std::nullopt;
    // The mask keeps the payload bits of the lead. For E2 82 AC it is 0x7F >> 3 = 0x0F, so value
    // goes 0x2, 0x82, 0x20AC.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        if (byte(index) < 0x80 || byte(index) > 0xBF)
            return std::nullopt;
        value = (value << 6) | (byte(index) & 0x3F);
    }
    return Utf8Scalar{value, length};
}

bool isWellFormedUtf8(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            ++offset;
            continue;
        }
        const std::optional<Utf8Scalar> scalar = decodeUtf8(text.substr(offset));
        if (!scalar)
            return false;
        // A decoded length is at least 1, so the loop moves forward.
        offset += scalar->length;
    }
    return true;
}

} // namespace ordalis
