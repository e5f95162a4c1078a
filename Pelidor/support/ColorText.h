#pragma once

#include "support/RgbColor.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelidor {

/// Reads a "#RRGGBB" text: surrounding white space and line breaks are removed, the text is
/// upper-cased and one leading "#" is dropped. Unless exactly six characters remain there is no
/// colour. The six are read as a hexadecimal number up to the first non-hex character (what was
/// read so far counts, 0 when nothing), so "GG0000" is black. Alpha is 1.
std::optional<RgbColor> colorFromHexString(std::string_view text);

/// "#RRGGBB" in upper-case hex, each component times 255 and rounded (clamped to 0...255); alpha
/// is not written. A colour with a non-finite component cannot be converted and gives "FFFFFF"
/// (without "#").
std::string hexString(const RgbColor& color);

} // namespace pelidor
