#pragma once

#include "support/RgbColor.h"

#include <array>

// The colours of the history entries' badges: one table for the history panel's view models and
// the views. Each is made once on first use (safe from any thread) and never changed; a literal
// that does not read is a fault of the application and stops the program.

namespace pelidor {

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

/// The kind of a history entry with the raw action type `rawValue`: 0 moved, 1 opened,
/// 2 closed, 3 selected, 4 to 11 the tag actions, any other the framework actions.
const HistoryEntryColors& historyEntryColorsOfType(int rawValue);

} // namespace pelidor
