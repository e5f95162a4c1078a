#pragma once

#include <QPointF>

#include <variant>

namespace pelidor {

/// The cases of `GraphInteractionEvent`; every point is in the container's coordinates.
namespace graph_interaction_event {
/// The left button went down; `isMultiselection` is the container's multiselection flag.
struct MouseDown {
    QPointF point;
    bool isMultiselection = false;
};
/// The pointer moved with the left button held.
struct MouseDragged {
    QPointF point;
};
/// The left button went up after anything but a double click.
struct MouseUp {
    QPointF point;
};
/// The left button went up on the second click of a double click.
struct DoubleClick {
    QPointF point;
};
} // namespace graph_interaction_event

/// One mouse event of the canvas as the interaction state machine reads it.
using GraphInteractionEvent =
    std::variant<graph_interaction_event::MouseDown, graph_interaction_event::MouseDragged,
                 graph_interaction_event::MouseUp, graph_interaction_event::DoubleClick>;

} // namespace pelidor
