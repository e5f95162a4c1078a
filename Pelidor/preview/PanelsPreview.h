#pragma once

#include "PreviewView.h"

namespace pelidor::preview {

/// A document window's panels over a stored document (FIXTURE --select NODE_ID): the header,
/// the navigation panel on its structure tab and the information panel. The document is
/// resumed; once the first metrics are merged the node is presented as a canvas selection
/// would, and the probes are printed after the information panel shows it.
std::variant<PreviewContent, PreviewError> makePanelsPreview(const QStringList& arguments);

} // namespace pelidor::preview
