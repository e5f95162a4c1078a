#pragma once

#include "PreviewView.h"

namespace pelidor::preview {

/// Swatches of `colorForLayer` for levels 1 to 4 with `layerCount` 4, and the six history
/// badges. Probes: "window", "swatch1".."swatch4" (centres), "badge_<kind>" (inside the edge).
std::variant<PreviewContent, PreviewError> makePalettePreview(const QString& fixturePath);

} // namespace pelidor::preview
