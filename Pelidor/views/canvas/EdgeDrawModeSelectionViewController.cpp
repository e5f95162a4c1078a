/*
 * Runs a folding list of four fixed slot widgets whose contents change instead of their order. A
 * release on a slot reaches `slotClicked`, which either toggles the fold or folds and passes the
 * slot's option to `select`. `select` publishes the choice and reassigns the options, so the front
 * slot shows the current one. Folding and unfolding share one animation running from 0 to 1, and
 * `placeSlots` turns its progress into positions and the mouse mask.
 */
#include "views/canvas/EdgeDrawModeSelectionViewController.h"

#include "support/Localization.h"
#include "views/style/NamedColors.h"
#include "views/style/QtColor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QVariantAnimation>

#include <algorithm>
#include <functional>

namespace pelidor {

namespace {

// Equals the folded offsets of the other slots, so a folded list lies exactly behind the front
// slot.
constexpr int frontSlotOffset = 8;
constexpr int topClearance = 2;

// One rounded slot; a release of the left button inside it is its click.
class OptionSlot final : public QWidget {
public:
    OptionSlot(QWidget* parent, std::function<void()> clicked)
        : QWidget(parent)
        , m_clicked(std::move(clicked)) {
        setAttribute(Qt::WA_NoSystemBackground);
    }

    // Without a fill the slot paints no background, but its label still shows.
    void setFill(std::optional<QColor> fill) {
        m_fill = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_fill)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_fill);
        painter.drawRoundedRect(QRectF(rect()), EdgeDrawModeSelectionViewController::cornerRadius,
                                EdgeDrawModeSelectionViewController::cornerRadius);
    }
    // Accepting the press keeps it from the parent and makes this slot receive the release, even
    // one outside it, which the `rect()` test then discards.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked();
    }

private:
    std::function<void()> m_clicked;
    std::optional<QColor> m_fill;
};

std::optional<QColor> namedQColor(std::string_view name) {
    const std::optional<RgbColor> color = namedColor(name);
    return color ? std::optional<QColor>(toQColor(*color)) : std::nullopt;
}

} // namespace

EdgeDrawModeSelectionViewController::EdgeDrawModeSelectionViewController(QWidget* parent)
    : QWidget(parent)
    , m_animation(new QVariantAnimation(this)) {
    // 120 + 30 + 2 = 152 high, which leaves the topmost unfolded slot at y = 2.
    setFixedSize(slotWidth, static_cast<int>(unfoldedOffsets[0]) + slotHeight + topClearance);
    for (int index = 0; index < slotCount; ++index) {
        auto* slot = new OptionSlot(this, [this, index] { slotClicked(index); });
        slot->resize(slotWidth, slotHeight);
        auto* label = new QLabel(slot);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(slot->rect());
        // The label covers its whole slot, so the mouse has to pass through it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_buttons[static_cast<std::size_t>(index)] = slot;
        m_labels[static_cast<std::size_t>(index)] = label;
    }
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { placeSlots(value.toDouble()); });
    // Needs the slots made above: it casts `m_buttons` back to `OptionSlot`.
    setUpAppearance();
    placeSlots(1.0);
    select(EdgeDrawModeOptions::all);
}

EdgeDrawModeSelectionViewController::~EdgeDrawModeSelectionViewController() {
    // The animation is a child object, deleted only after this class's members are gone, while its
    // callback uses them.
    m_animation->stop();
}

void EdgeDrawModeSelectionViewController::setUpAppearance() {
    const std::optional<QColor> back = namedQColor("minLayerColorDark");
    const std::optional<QColor> front = namedQColor("maxLayerColorDark");
    for (int index = 0; index < slotCount; ++index) {
        const bool isFront = index == slotCount - 1;
        static_cast<OptionSlot*>(m_buttons[static_cast<std::size_t>(index)])
            ->setFill(isFront ? front : back);
        QPalette palette = m_labels[static_cast<std::size_t>(index)]->palette();
        palette.setColor(QPalette::WindowText, isFront ? Qt::white : Qt::black);
        m_labels[static_cast<std::size_t>(index)]->setPalette(palette);
    }
    // Raised in order: the front slot ends on top.
    for (QWidget* button : m_buttons)
        button->raise();
}

// `option` must be in `allEdgeDrawModeOptions`, so that the loop fills three slots and leaves the
// last for it: `incoming` gives all, connecting, outgoing, incoming. Subscribers are called before
// this reordering and still find the former order in `options()`.
void EdgeDrawModeSelectionViewController::select(EdgeDrawModeOptions option) {
    m_selectedEdgeDrawOption.send(option);
    std::size_t slot = 0;
    for (EdgeDrawModeOptions candidate : allEdgeDrawModeOptions)
        if (candidate != option)
            m_options[slot++] = candidate;
    m_options[slot] = option;
    updateOptionTexts();
}

void EdgeDrawModeSelectionViewController::updateOptionTexts() {
    for (std::size_t index = 0; index < m_options.size(); ++index) {
        m_labels[index]->setText(trText(titleKey(m_options[index])));
        m_buttons[index]->setToolTip(trText(tooltipKey(m_options[index])));
    }
}

void EdgeDrawModeSelectionViewController::slotClicked(int index) {
    if (index < 0 || index >= slotCount)
        return;
    if (index == slotCount - 1) {
        m_optionsExpanded = !m_optionsExpanded;
        if (m_optionsExpanded)
            animateTo(unfoldedOffsets, unfoldMilliseconds);
        else
            animateTo(foldedOffsets, foldMilliseconds);
        return;
    }
    m_optionsExpanded = false;
    animateTo(foldedOffsets, foldMilliseconds);
    // The option is read by value before `select` rewrites `m_options`.
    select(m_options[static_cast<std::size_t>(index)]);
}

void EdgeDrawModeSelectionViewController::animateTo(const std::array<double, 3>& offsets,
                                                    int milliseconds) {
    m_animation->stop();
    // Starting from where the slots are now lets a click during a running animation reverse it
    // without a jump.
    m_startOffsets = m_currentOffsets;
    m_targetOffsets = offsets;
    m_animation->setDuration(milliseconds);
    m_animation->start();
}

// Offsets count from the bottom, y from the top: halfway through a full unfold slot 1 has offset 8
// + 112 * 0.5 = 64, so y = 152 - 30 - 64 = 58. The front slot has no entry in the offset arrays
// and stays at y = 114.
void EdgeDrawModeSelectionViewController::placeSlots(double progress) {
    QRegion region;
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        double offset = frontSlotOffset;
        if (index < m_currentOffsets.size()) {
            offset = m_startOffsets[index] + (m_targetOffsets[index] - m_startOffsets[index]) *
                                                 std::clamp(progress, 0.0, 1.0);
            m_currentOffsets[index] = offset;
        }
        m_buttons[index]->move(0, height() - slotHeight - static_cast<int>(offset));
        region += m_buttons[index]->geometry();
    }
    // Only the slots take the mouse: the graph under the rest of the widget stays reachable.
    setMask(region);
}

} // namespace pelidor
