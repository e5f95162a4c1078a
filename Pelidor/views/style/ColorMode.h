#pragma once

namespace pelidor {

/// The appearance whose pair of layer colours is loaded.
enum class ColorMode { light, dark };

} // namespace pelidor
