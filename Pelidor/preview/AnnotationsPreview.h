#pragma once

#include "PreviewView.h"

#include <QString>

#include <variant>

namespace pelidor::preview {

/// The tags, frameworks and history panels and the information panel's tag section of the
/// document at `fixture`, side by side, over one interaction service. One node is moved first,
/// so the history has a fresh card beside the stored ones, and the entities of the first user
/// tag with elements are presented, so the cloud has chips.
std::variant<PreviewContent, PreviewError> makeAnnotationsPreview(const QString& fixture);

} // namespace pelidor::preview
