/*
 * Tells dark from light by a palette's window colour and can give the whole application a dark
 * look. The palette overload of `isDarkMode` holds the rule; the widget overload and
 * `applicationColorMode` only supply a palette. Since `applyDarkAppearance` replaces the
 * application palette, `applicationColorMode` answers dark after it.
 */
#include "views/style/Appearance.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace pelidor {

bool isDarkMode(const QPalette& palette) {
    // Exactly half counts as light. The window colour set in `applyDarkAppearance` has a lightness
    // of about 0.18.
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

bool isDarkMode(const QWidget& widget) {
    return isDarkMode(widget.palette());
}

ColorMode applicationColorMode() {
    // The cast fails both without an application and with a plain QCoreApplication, so the palette
    // is not asked for in either case.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return ColorMode::light;
    return isDarkMode(QGuiApplication::palette()) ? ColorMode::dark : ColorMode::light;
}

void applyDarkAppearance(QApplication& application) {
    // Fusion draws its controls from the palette, whereas native styles may ignore parts of it.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QColor window(0x2B, 0x2D, 0x30);
    const QColor base(0x1E, 0x1F, 0x22);
    const QColor text(0xE6, 0xE6, 0xE6);
    const QColor disabledText(0x7F, 0x7F, 0x7F);
    const QColor highlight(0x3A, 0x74, 0xB8);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, highlight.lighter(130));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // The bevel shades follow the window colour: its brightest component, 48, becomes about 72
    // with `lighter(150)` and 32 with `darker(150)`.
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(120));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    // `setColor` without a group writes all groups, so these disabled colours must come after the
    // calls above or be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    application.setPalette(palette);
}

} // namespace pelidor
