#pragma once

#include "graph/model/GraphViewModel.h"

#include <optional>

namespace pelidor {

/// The content of one analysis document. Shared by reference (`std::shared_ptr`) between the
/// document and its per-document services, which edit it in place on the main thread.
class AnalysisContent final {
public:
    /// The displayed graph; absent until the first analysis run stores one. Replace it through
    /// `GraphService::setGraphViewModel`, so that the graph service drops what it derived from
    /// the previous graph.
    std::optional<GraphViewModel> graphViewModel;
};

} // namespace pelidor
