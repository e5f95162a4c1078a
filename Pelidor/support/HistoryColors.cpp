/*
 * Supplies the badge colours of history entries and maps a raw action type to its pair. Each
 * accessor builds its colour on the first call, most of the backgrounds and texts being either
 * parsed literals or plain constants. The table holds pointers to these accessors, not colours, so
 * making it parses nothing, and the lookup by type depends on the order of its rows.
 */
#include "support/HistoryColors.h"

#include "support/ColorText.h"

#include <QtGlobal>

namespace pelidor {

namespace {

constexpr RgbColor black{0.0, 0.0, 0.0, 1.0};
constexpr RgbColor white{1.0, 1.0, 1.0, 1.0};

// The literals below are the application's own; one that does not read is a programming fault.
RgbColor requiredHexColor(const char* text) {
    const auto color = colorFromHexString(text);
    // The parse yields no colour only when the text is not six characters long after trimming and
    // dropping the "#".
    if (!color)
        qFatal("Invalid palette colour %s", text);
    return *color;
}

} // namespace

// Function-local statics: initialised once, thread-safely, on first use.
#define PELIDOR_HISTORY_COLOR(name, value)                                                         \
    const RgbColor& name() {                                                                       \
        static const RgbColor color = value;                                                       \
        return color;                                                                              \
    }

// Each line defines one accessor with its own static, so callers may keep the returned reference.
// As an example of the parsed values, "#8498bf" becomes 132, 152 and 191, each divided by 255.
PELIDOR_HISTORY_COLOR(historyMovedTextColor, black)
PELIDOR_HISTORY_COLOR(historyMovedBackgroundColor, requiredHexColor("#8498bf"))
PELIDOR_HISTORY_COLOR(historyOpenedTextColor, black)
PELIDOR_HISTORY_COLOR(historyOpenedBackgroundColor, requiredHexColor("#c2d7f2"))
PELIDOR_HISTORY_COLOR(historyClosedTextColor, black)
PELIDOR_HISTORY_COLOR(historyClosedBackgroundColor, requiredHexColor("#bacbd9"))
PELIDOR_HISTORY_COLOR(historySelectedTextColor, white)
PELIDOR_HISTORY_COLOR(historySelectedBackgroundColor, requiredHexColor("#1d3240"))
PELIDOR_HISTORY_COLOR(historyTagTextColor, black)
PELIDOR_HISTORY_COLOR(historyTagBackgroundColor, requiredHexColor("#f2e0d0"))
PELIDOR_HISTORY_COLOR(historyFrameworkTextColor, white)
PELIDOR_HISTORY_COLOR(historyFrameworkBackgroundColor, requiredHexColor("#1d3240"))

#undef PELIDOR_HISTORY_COLOR

const std::array<HistoryEntryColors, 6>& historyEntryColors() {
    // Rows 0 to 3 are indexed directly by raw type, row 4 serves all tag actions and row 5 is the
    // fallback, so reordering them changes the lookup. Function addresses are constant
    // expressions, which lets the table be constexpr although the colours are made at run time.
    static constexpr std::array<HistoryEntryColors, 6> entries{{
        {"moved", "history_tab_cell_moved_type", historyMovedTextColor,
         historyMovedBackgroundColor},
        {"opened", "history_tab_cell_opened_type", historyOpenedTextColor,
         historyOpenedBackgroundColor},
        {"closed", "history_tab_cell_closed_type", historyClosedTextColor,
         historyClosedBackgroundColor},
        {"selected", "history_tab_cell_selected_type", historySelectedTextColor,
         historySelectedBackgroundColor},
        {"tag", "history_tab_cell_tag_type", historyTagTextColor, historyTagBackgroundColor},
        {"framework", "history_tab_cell_framework_type", historyFrameworkTextColor,
         historyFrameworkBackgroundColor},
    }};
    return entries;
}

const HistoryEntryColors& historyEntryColorsOfType(int rawValue) {
    const auto& entries = historyEntryColors();
    // Checking the range before the cast keeps a negative value from turning into a huge index.
    if (rawValue >= 0 && rawValue <= 3)
        return entries[static_cast<std::size_t>(rawValue)];
    // Type 7 gives the tag row, while 12 and -1 both give the framework row.
    return rawValue >= 4 && rawValue <= 11 ? entries[4] : entries[5];
}

} // namespace pelidor
