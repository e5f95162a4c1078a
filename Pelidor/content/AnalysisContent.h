#pragma once

#include "graph/model/GraphViewModel.h"

#include <memory>
#include <optional>

namespace pelidor {

class OutlineViewModel;

/// The content of one analysis document. Shared by reference (`std::shared_ptr`) between the
/// document and its per-document services, which edit it in place on the main thread.
class AnalysisContent final {
public:
    /// The outline of modules, groups, source files and entities; null until the first run
    /// stores one (through `ProjectStructureService::setProjectStructureViewModel`). Shared with
    /// the views that show it, which see in-place edits when they reload.
    std::shared_ptr<OutlineViewModel> projectStructureViewModel;
    /// The displayed graph; absent until the first analysis run stores one. Replace it through
    /// `GraphService::setGraphViewModel`, so that the graph service drops what it derived from
    /// the previous graph.
    std::optional<GraphViewModel> graphViewModel;
};

} // namespace pelidor
