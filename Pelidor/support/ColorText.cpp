/*
 * Converts between colours and six-digit hex text, leaving alpha out of the text. Reading packs
 * the digits into one integer and splits it into bytes; writing scales each component back to a
 * byte.
 */
#include "support/ColorText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace pelidor {

namespace {

bool isTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Rounds before clamping: 0.5 gives 127.5 and then 128, while 1.2 gives 306 and is cut to 255. The
// caller must keep NaN out, since it passes both comparisons and cannot be cast to int.
int component(double value) {
    const double scaled = std::round(value * 255.0);
    return scaled < 0.0 ? 0 : scaled > 255.0 ? 255 : static_cast<int>(scaled);
}

} // namespace

std::optional<RgbColor> colorFromHexString(std::string_view text) {
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = hexDigit(c);
        // Digits read so far stay right-aligned: "12G456" stops at 0x12, so red and green are 0
        // and blue is 18/255.
        if (digit < 0)
            break;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return RgbColor{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0,
                    (value & 0xFF) / 255.0, 1.0};
}

std::string hexString(const RgbColor& color) {
    if (!std::isfinite(color.red) || !std::isfinite(color.green) || !std::isfinite(color.blue))
        return "FFFFFF";
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", component(color.red),
                  component(color.green), component(color.blue));
    return buffer;
}

} // namespace pelidor
