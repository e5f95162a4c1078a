/*
 * Chooses icon resources by the lightness of the application's window colour and builds small flat
 * buttons from them. The choice is made at the call, so an icon already handed out does not follow
 * a later palette change.
 */
#include "views/widgets/PanelIcons.h"

#include <QApplication>
#include <QPalette>
#include <QToolButton>

namespace pelidor {

QIcon panelIcon(PanelIcon icon) {
    // Lightness runs from 0 to 255: a window at 50 takes the "Dark" files, one at 240 the "Light"
    // ones.
    const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    const char* const suffix = dark ? "Dark" : "Light";
    switch (icon) {
    case PanelIcon::framework:
        return QIcon(QStringLiteral(":/pelidor/views/FrameworkIcon.png"));
    case PanelIcon::visibility:
        return QIcon(QStringLiteral(":/pelidor/views/VisibilityIcon%1.png").arg(suffix));
    case PanelIcon::remove:
        return QIcon(QStringLiteral(":/pelidor/views/RemoveIcon%1.png").arg(suffix));
    case PanelIcon::add:
        return QIcon(QStringLiteral(":/pelidor/views/AddIcon%1.png").arg(suffix));
    }
    return {};
}

QToolButton* makeIconButton(PanelIcon icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(panelIcon(icon));
    button->setIconSize({16, 16});
    button->setFixedSize(18, 18);
    button->setAutoRaise(true);
    // A click then leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace pelidor
