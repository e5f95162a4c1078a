#pragma once

#include "support/RgbColor.h"

#include <optional>
#include <string_view>

namespace pelidor {

/// The application's named colours ("minLayerColorLight", "maxLayerColorLight",
/// "minLayerColorDark", "maxLayerColorDark"), compiled in; none for any other name.
std::optional<RgbColor> namedColor(std::string_view name);

} // namespace pelidor
