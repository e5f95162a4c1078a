#pragma once

#include "graph/model/GraphConstants.h"
#include "support/RgbColor.h"

#include <array>

// The fixed colours of the graph drawing and of the history entries, each made once on first use
// (safe from any thread) and never changed. The node size and the range of first root positions
// are the graph model's: `defaultNodeWidth`, `defaultNodeHeight` (graph/GraphConstants.h).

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

/// Text and background colours of the six kinds of history entry.
const RgbColor& historyMovedTextColor();
const RgbColor& historyMovedBackgroundColor();
const RgbColor& historyOpenedTextColor();
const RgbColor& historyOpenedBackgroundColor();
const RgbColor& historyClosedTextColor();
const RgbColor& historyClosedBackgroundColor();
const RgbColor& historySelectedTextColor();
const RgbColor& historySelectedBackgroundColor();
const RgbColor& historyTagTextColor();
const RgbColor& historyTagBackgroundColor();
const RgbColor& historyFrameworkTextColor();
const RgbColor& historyFrameworkBackgroundColor();

/// One kind of history entry: its short name, its label key and its two colours.
struct HistoryEntryColors {
    const char* kind;
    const char* labelKey;
    const RgbColor& (*textColor)();
    const RgbColor& (*backgroundColor)();
};

/// The six kinds: moved, opened, closed, selected, tag, framework.
const std::array<HistoryEntryColors, 6>& historyEntryColors();

} // namespace pelidor
