/*
 * Maps each edge draw mode to the localisation keys of its title and tooltip, which the selector
 * looks up whenever it retitles its slots.
 */
#include "views/canvas/EdgeDrawModeOptions.h"

namespace pelidor {

const char* titleKey(EdgeDrawModeOptions option) {
    switch (option) {
    case EdgeDrawModeOptions::all:
        return "edge_options_all_title";
    case EdgeDrawModeOptions::connecting:
        return "edge_options_connecting_title";
    case EdgeDrawModeOptions::incoming:
        return "edge_options_incoming_title";
    case EdgeDrawModeOptions::outgoing:
        return "edge_options_outgoing_title";
    }
    // Reached only by a value outside the four enumerators; without a `default` case, compilers
    // can warn when a new option lacks a key.
    return "";
}

const char* tooltipKey(EdgeDrawModeOptions option) {
    switch (option) {
    case EdgeDrawModeOptions::all:
        return "edge_options_all_tooltip";
    case EdgeDrawModeOptions::connecting:
        return "edge_options_connecting_tooltip";
    case EdgeDrawModeOptions::incoming:
        return "edge_options_incoming_tooltip";
    case EdgeDrawModeOptions::outgoing:
        return "edge_options_outgoing_tooltip";
    }
    return "";
}

} // namespace pelidor
