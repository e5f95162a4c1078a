/*
 * Defines the fixed drawing colours as functions that return references to static values, so
 * callers can keep a reference instead of a copy.
 */
#include "views/style/Palette.h"

#include "support/ColorText.h"

namespace pelidor {

namespace {

constexpr RgbColor black{0.0, 0.0, 0.0, 1.0};
// Used when the hex text of the edge fill does not parse, so that the function still has a colour
// to return.
constexpr RgbColor lightGray{2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1.0};

} // namespace

// Function-local statics: initialised once, thread-safely, on first use.
#define PELIDOR_PALETTE_COLOR(name, value)                                                         \
    const RgbColor& name() {                                                                       \
        static const RgbColor color = value;                                                       \
        return color;                                                                              \
    }

// Each use expands to a complete function, hence no semicolons. A value with a comma outside
// parentheses would be split into two macro arguments.
PELIDOR_PALETTE_COLOR(selectionBorderColor, black)
PELIDOR_PALETTE_COLOR(openedSupernodeStrokeColor, black)
PELIDOR_PALETTE_COLOR(closedSupernodeStrokeColor, black)
PELIDOR_PALETTE_COLOR(edgeFillColor, colorFromHexString("#d7ebf7").value_or(lightGray))
PELIDOR_PALETTE_COLOR(edgeStrokeColor, black)

#undef PELIDOR_PALETTE_COLOR

} // namespace pelidor
