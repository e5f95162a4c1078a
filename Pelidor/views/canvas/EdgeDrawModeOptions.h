#pragma once

#include <array>

namespace pelidor {

/// Which edges the canvas shows, as the edge draw mode selector offers them.
enum class EdgeDrawModeOptions { all, connecting, incoming, outgoing };

/// Every option in the selector's order.
inline constexpr std::array<EdgeDrawModeOptions, 4> allEdgeDrawModeOptions{
    EdgeDrawModeOptions::all, EdgeDrawModeOptions::connecting, EdgeDrawModeOptions::incoming,
    EdgeDrawModeOptions::outgoing};

/// The localisation keys of an option's title ("edge_options_all_title") and tooltip.
const char* titleKey(EdgeDrawModeOptions option);
const char* tooltipKey(EdgeDrawModeOptions option);

} // namespace pelidor
