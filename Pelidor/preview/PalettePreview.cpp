/*
 * Draws the colour provider's layer colours and the history entry colours as flat areas, so that a
 * test can read a colour back from one pixel. Two small widgets do the painting, and the builder
 * lays them out and records a probe for each as it goes. The probe points depend on the fixed
 * sizes, margins and corner radius used here, so these have to change together.
 */
#include "PalettePreview.h"

#include "views/style/ColorProviderImpl.h"
#include "views/style/Palette.h"
#include "views/style/QtColor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace pelidor::preview {

namespace {

// Fills its whole area with one colour and no smoothing, so its centre pixel shows exactly the
// given colour.
class Swatch final : public QWidget {
public:
    explicit Swatch(QColor color)
        : m_color(color) {
        setFixedSize(140, 90);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color;
};

class Badge final : public QWidget {
public:
    Badge(QString text, QColor textColor, QColor background)
        : m_text(std::move(text))
        , m_textColor(textColor)
        , m_background(background) {
        setFixedSize(140, 32);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a pen the rounded shape gets no outline, and the background reaches its edge;
        // the pen is set afterwards for the text.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_background);
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
        painter.setPen(m_textColor);
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_textColor;
    QColor m_background;
};

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

} // namespace

std::variant<PreviewContent, PreviewError> makePalettePreview(const QString&) {
    ColorProviderImpl provider;
    // Set before any colour is asked for, because the caption and the swatches present the colours
    // for a count of 4.
    provider.setLayerCount(4);

    PreviewContent content;
    content.widget = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(content.widget.get());
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    const bool dark = provider.currentColorMode() == ColorMode::dark;
    column->addWidget(heading(QStringLiteral("Layer colours, layerCount 4 (%1)")
                                  .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))));

    auto* swatches = new QGridLayout;
    swatches->setHorizontalSpacing(16);
    // Levels start at 1 and grid columns at 0, so level 3 goes to column 2, with its caption in
    // the row below.
    for (int level = 1; level <= 4; ++level) {
        const QColor color = toQColor(provider.colorForLayer(level));
        auto* swatch = new Swatch(color);
        swatches->addWidget(swatch, 0, level - 1);
        auto* caption = new QLabel(
            QStringLiteral("level %1  %2").arg(level).arg(color.name(QColor::HexRgb).toUpper()));
        swatches->addWidget(caption, 1, level - 1, Qt::AlignHCenter);
        content.probes.push_back(
            {"swatch" + std::to_string(level), swatch, swatch->rect().center()});
    }
    column->addLayout(swatches);

    column->addSpacing(12);
    column->addWidget(heading(QStringLiteral("History entries")));
    auto* badges = new QHBoxLayout;
    badges->setSpacing(12);
    for (const HistoryEntryColors& entry : historyEntryColors()) {
        auto* badge = new Badge(QString::fromLatin1(entry.kind), toQColor(entry.textColor()),
                                toQColor(entry.backgroundColor()));
        badges->addWidget(badge);
        // Badges are 32 high, so the point is (5, 16): well between the corners, whose radius is
        // 6, and near the left edge, away from the centred text.
        content.probes.push_back(
            {std::string("badge_") + entry.kind, badge, QPoint(5, badge->height() / 2)});
    }
    badges->addStretch();
    column->addLayout(badges);
    column->addStretch();
    // The point (6, 6) lies inside the 24 wide margin, so it shows the window's own background.
    content.probes.push_back({"window", content.widget.get(), QPoint(6, 6)});
    return content;
}

} // namespace pelidor::preview
