/*
 * Draws one history action as a rounded card with four stacked labels. The constructor builds the
 * fixed look once, and configure() can then be called repeatedly to put another action's texts,
 * colours and opacity into the same widgets. The card and badge backgrounds are painted by the
 * parent, while the label children draw their texts on top.
 */
#include "views/history/ActionTableViewCell.h"

#include "views/style/QtColor.h"
#include "views/widgets/ElidedLabel.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

namespace pelidor {

namespace {

constexpr qreal cornerRadius = 8;
constexpr int padding = 8;

void showStyled(ElidedLabel& label, const StyledText& text) {
    label.setText(QString::fromStdString(text.text));
    label.setStruckThrough(text.struckThrough);
}

} // namespace

ActionTableViewCell::ActionTableViewCell(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new ElidedLabel(this))
    , m_typeLabel(new ElidedLabel(this))
    , m_dateLabel(new ElidedLabel(this))
    , m_descriptionLabel(new ElidedLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(4);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    // Dark texts on the light grey card, in either appearance.
    m_titleLabel->setTextColor(QColor(Qt::black));
    m_dateLabel->setTextColor(QColor(0x40, 0x40, 0x40));
    m_descriptionLabel->setTextColor(QColor(0x40, 0x40, 0x40));
    // The badge's own background is painted by the card, under the label.
    m_typeLabel->setContentsMargins(padding, 2, padding, 2);
    layout->addWidget(m_titleLabel);
    // Left alignment keeps the badge at its text's width instead of stretching it across the card,
    // and paintEvent() takes the coloured shape from that geometry.
    layout->addWidget(m_typeLabel, 0, Qt::AlignLeft);
    layout->addWidget(m_dateLabel);
    layout->addWidget(m_descriptionLabel);
    // The widget owns the effect, which fades the card together with its child labels.
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
}

void ActionTableViewCell::configure(const ActionViewModel& viewModel) {
    m_alphaValue = viewModel.alphaValue;
    // The unchecked cast relies on the constructor having installed this effect; installing
    // another kind on the card would break it.
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(viewModel.alphaValue);
    showStyled(*m_titleLabel, viewModel.title);
    m_typeLabel->setText(QString::fromStdString(viewModel.typeString));
    m_typeLabel->setTextColor(toQColor(viewModel.typeTextColor));
    m_typeBackground = toQColor(viewModel.typeBackgroundColor);
    showStyled(*m_dateLabel, viewModel.dateString);
    showStyled(*m_descriptionLabel, viewModel.description);
    // Without a description the card ends below its date.
    m_descriptionLabel->setVisible(!viewModel.description.text.empty());
    // A card configured before it is shown keeps its labels' old sizes otherwise.
    layout()->invalidate();
    update();
}

void ActionTableViewCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::lightGray));
    // The half-pixel inset keeps the antialiased edge inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                            cornerRadius);
    painter.setBrush(m_typeBackground);
    // A child's geometry is in parent coordinates, which are the ones this painter uses, so no
    // mapping is needed.
    painter.drawRoundedRect(QRectF(m_typeLabel->geometry()), cornerRadius, cornerRadius);
}

} // namespace pelidor
