#pragma once

#include "PreviewView.h"

namespace pelidor::preview {

/// The running loading animation over a status line. Probe: "loading_view" (its top left).
std::variant<PreviewContent, PreviewError> makeLoadingPreview(const QString& fixturePath);

} // namespace pelidor::preview
