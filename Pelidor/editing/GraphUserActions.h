#pragma once

#include "editing/GraphService.h"

#include <string>
#include <vector>

namespace pelidor {

/// The user's open-or-close action on `node`, through `service`: a node without sub-nodes is
/// left alone; an opened node is closed (closed size, then `closeNode` and `shiftSiblings` with
/// its former size); any other node is opened.
void toggleNode(GraphService& service, NodeViewModel& node);

/// Each name compiled as a pattern of its own (no escaping, no options), in order; names that
/// RE2 cannot compile are left out without a message.
std::vector<TitlePattern> hidingPatterns(const std::vector<std::string>& names);

/// Hides (`visible` false) or shows the nodes whose whole title matches one of `names` taken as
/// patterns (`hidingPatterns`), and lays their containers out again.
void applyHidingPatterns(GraphService& service, const std::vector<std::string>& names,
                         bool visible);

} // namespace pelidor
