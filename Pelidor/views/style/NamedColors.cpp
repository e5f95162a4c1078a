#include "views/style/NamedColors.h"

#include "support/ColorText.h"

#include <array>
#include <utility>

namespace pelidor {

namespace {

// Two blue scales on which the black titles stay readable (a contrast of at least 4.5:1 on
// every level): the light one from pale to mid blue, the dark one darker at each end, from a
// steel blue to a lighter one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> namedColors{{
    {"minLayerColorLight", "#EAF2FA"},
    {"maxLayerColorLight", "#7FA7CC"},
    {"minLayerColorDark", "#4E7A9E"},
    {"maxLayerColorDark", "#7AA2C7"},
}};

} // namespace

std::optional<RgbColor> namedColor(std::string_view name) {
    for (const auto& [colorName, text] : namedColors)
        if (colorName == name)
            return colorFromHexString(text);
    return std::nullopt;
}

} // namespace pelidor
