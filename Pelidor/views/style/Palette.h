#pragma once

#include "graph/model/GraphConstants.h"
#include "support/HistoryColors.h"
#include "support/RgbColor.h"

#include <array>

// The fixed colours of the graph drawing, each made once on first use (safe from any thread) and
// never changed; those of the history entries are support's (support/HistoryColors.h). The node
// size and the range of first root positions are the graph model's: `defaultNodeWidth`,
// `defaultNodeHeight` (graph/GraphConstants.h).

namespace pelidor {

/// The range from 400 to 600 from which root nodes draw their first x and y.
inline constexpr ClosedRange initialRootPositionRange = rootPositionRange;

/// Border of the selection overlay and of the skeleton views: black.
const RgbColor& selectionBorderColor();
/// Outline of opened container nodes: black.
const RgbColor& openedSupernodeStrokeColor();
/// Outline of closed nodes and entities: black.
const RgbColor& closedSupernodeStrokeColor();
/// Arrow fill: "#d7ebf7".
const RgbColor& edgeFillColor();
/// Arrow outline: black.
const RgbColor& edgeStrokeColor();

} // namespace pelidor
