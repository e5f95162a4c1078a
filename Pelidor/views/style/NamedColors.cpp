#include "views/style/NamedColors.h"

#include "support/ColorText.h"

#include <array>
#include <utility>

namespace pelidor {

namespace {

// Two blue scales that keep dark titles readable on light fills and light titles on dark ones:
// the shallow levels are the palest (light) or the deepest (dark) and deeper levels move toward
// the middle.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> namedColors{{
    {"minLayerColorLight", "#EAF2FA"},
    {"maxLayerColorLight", "#7FA7CC"},
    {"minLayerColorDark", "#1B2733"},
    {"maxLayerColorDark", "#3F6C8F"},
}};

} // namespace

std::optional<RgbColor> namedColor(std::string_view name) {
    for (const auto& [colorName, text] : namedColors)
        if (colorName == name)
            return colorFromHexString(text);
    return std::nullopt;
}

} // namespace pelidor
