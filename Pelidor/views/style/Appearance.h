#pragma once

#include "views/style/ColorMode.h"

class QApplication;
class QPalette;
class QWidget;

namespace pelidor {

/// True when the palette's window colour is darker than half lightness.
bool isDarkMode(const QPalette& palette);
/// True when the widget is shown in a dark palette.
bool isDarkMode(const QWidget& widget);

/// The mode of a newly built widget: the application palette's. Light without a
/// QGuiApplication. Main thread only.
ColorMode applicationColorMode();

/// The application's look: the Fusion style and a dark palette. Call once after the
/// QApplication exists and before windows are built.
void applyDarkAppearance(QApplication& application);

} // namespace pelidor
