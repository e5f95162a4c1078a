#pragma once

#include "PreviewView.h"

#include <QStringList>

namespace pelidor::preview {

/// The canvas panel of a document (`FIXTURE.pelidor [--select ID] [--press KEYS]`) over its
/// interaction service: once shown, the node `ID` is selected through the service and each
/// character of KEYS is typed on the canvas ("-----" zooms out five steps). Probes:
/// "background" (graph point (200, 200)), "entity" (the middle of the first visible unselected
/// entity), "selected_border" (inside the left edge of the selected node's border),
/// "minimap_ground" (near the minimap's upper right), "minimap_frame" (the middle of the red
/// frame's upper edge), "selector" (the front slot); texts "selector_title" (its title) and
/// "zoom".
std::variant<PreviewContent, PreviewError> makeCanvasPreview(const QStringList& arguments);

} // namespace pelidor::preview
