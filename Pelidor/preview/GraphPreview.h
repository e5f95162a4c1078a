#pragma once

#include "PreviewView.h"

#include <QStringList>

namespace pelidor::preview {

/// The rendered graph of a document (`FIXTURE.pelidor`) or of a project run through the
/// analysis workflow (`PROJECT TARGET [--open DEPTH]`), unscaled in a scroll area that starts
/// at the drawn nodes. Probes, for the first visible entity: "entity" (its centre),
/// "entity_outline" (the middle of its lower edge), "entity_label" (just inside its label's
/// lower-left corner); "arrow" (the middle of the first drawn arrow's shaft), "background" (20
/// points left of the leftmost visible node). A probe whose thing is not there is left out.
std::variant<PreviewContent, PreviewError> makeGraphPreview(const QStringList& arguments);

} // namespace pelidor::preview
