#pragma once

#include "PreviewView.h"

namespace pelidor::preview {

/// The loading sheet at an analysing step beside the error sheet of a continuable run.
std::variant<PreviewContent, PreviewError> makeSheetsPreview();

} // namespace pelidor::preview
