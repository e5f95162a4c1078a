#include "views/style/Palette.h"

#include "support/ColorText.h"

#include <QtGlobal>

namespace pelidor {

namespace {

constexpr RgbColor black{0.0, 0.0, 0.0, 1.0};
constexpr RgbColor white{1.0, 1.0, 1.0, 1.0};
constexpr RgbColor lightGray{2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1.0};

// The literals below are the application's own; one that does not read is a programming fault.
RgbColor requiredHexColor(const char* text) {
    const auto color = colorFromHexString(text);
    if (!color)
        qFatal("Invalid palette colour %s", text);
    return *color;
}

} // namespace

// Function-local statics: initialised once, thread-safely, on first use.
#define PELIDOR_PALETTE_COLOR(name, value)                                                         \
    const RgbColor& name() {                                                                       \
        static const RgbColor color = value;                                                       \
        return color;                                                                              \
    }

PELIDOR_PALETTE_COLOR(selectionBorderColor, black)
PELIDOR_PALETTE_COLOR(openedSupernodeStrokeColor, black)
PELIDOR_PALETTE_COLOR(closedSupernodeStrokeColor, black)
PELIDOR_PALETTE_COLOR(edgeFillColor, colorFromHexString("#d7ebf7").value_or(lightGray))
PELIDOR_PALETTE_COLOR(edgeStrokeColor, black)
PELIDOR_PALETTE_COLOR(historyMovedTextColor, black)
PELIDOR_PALETTE_COLOR(historyMovedBackgroundColor, requiredHexColor("#8498bf"))
PELIDOR_PALETTE_COLOR(historyOpenedTextColor, black)
PELIDOR_PALETTE_COLOR(historyOpenedBackgroundColor, requiredHexColor("#c2d7f2"))
PELIDOR_PALETTE_COLOR(historyClosedTextColor, black)
PELIDOR_PALETTE_COLOR(historyClosedBackgroundColor, requiredHexColor("#bacbd9"))
PELIDOR_PALETTE_COLOR(historySelectedTextColor, white)
PELIDOR_PALETTE_COLOR(historySelectedBackgroundColor, requiredHexColor("#1d3240"))
PELIDOR_PALETTE_COLOR(historyTagTextColor, black)
PELIDOR_PALETTE_COLOR(historyTagBackgroundColor, requiredHexColor("#f2e0d0"))
PELIDOR_PALETTE_COLOR(historyFrameworkTextColor, white)
PELIDOR_PALETTE_COLOR(historyFrameworkBackgroundColor, requiredHexColor("#1d3240"))

#undef PELIDOR_PALETTE_COLOR

const std::array<HistoryEntryColors, 6>& historyEntryColors() {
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

} // namespace pelidor
