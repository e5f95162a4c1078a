#pragma once

class QWidget;

namespace pelidor {

/// Fills `widget` with the light grey rounded box the information panel's sections stand on.
/// For a widget's paintEvent.
void paintBoxBackground(QWidget& widget, double cornerRadius);

} // namespace pelidor
