#pragma once

#include <QIcon>

class QToolButton;
class QWidget;

namespace pelidor {

/// The small pictures of the side panels' rows (drawn by images/draw-images).
enum class PanelIcon { framework, visibility, remove, add };

/// The icon in the form for the current appearance: light strokes on a dark window, dark ones
/// on a light window. The framework mark has one form.
QIcon panelIcon(PanelIcon icon);
/// A flat 18-point button that shows `icon`.
QToolButton* makeIconButton(PanelIcon icon, QWidget* parent);

} // namespace pelidor
