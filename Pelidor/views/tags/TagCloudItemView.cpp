/*
 * Lays out and paints one chip, and computes its width from the title and font alone, so the cloud
 * can ask for it before the chip has been laid out. The layout, the painted background and the
 * computed size share the constants below. The chip keeps its own copy of the view model, whose
 * title is both shown and sent to the delegate.
 */
#include "views/tags/TagCloudItemView.h"

#include "views/tags/TagCloudViewDelegate.h"
#include "views/widgets/ElidedLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace pelidor {

namespace {

// Counted into `chromeWidth` along with the button: 8 left margin, 4 spacing, 20 button and 8
// right margin make 40. Change them together, or the title no longer fits at the natural width.
constexpr int inset = 4;
constexpr int buttonSize = 20;
// 4 + 4 before the title, 4 + 20 + 4 + 4 after it.
constexpr int chromeWidth = 40;
constexpr int chipHeight = 36;
constexpr qreal titlePointSize = 13;

// Used both to set the chip's font and to measure the title, so the two agree.
QFont chipFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(titlePointSize);
    return font;
}

} // namespace

TagCloudItemView::TagCloudItemView(TagCloudItemViewModel viewModel, TagCloudViewDelegate* delegate,
                                   QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new ElidedLabel(this))
    , m_removeButton(new QToolButton(this))
    , m_viewModel(std::move(viewModel))
    , m_delegate(delegate) {
    // A child widget starts with a nonzero default size in Qt; zero makes `width()` report 0 to
    // the row split until the first layout.
    setGeometry(0, 0, 0, 0);
    setUpLayout();
}

void TagCloudItemView::setUpLayout() {
    setFont(chipFont());
    // Maximum lets a row squeeze the chip below its hint but not stretch it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2 * inset, 2 * inset, 2 * inset, 2 * inset);
    layout->setSpacing(inset);
    m_titleLabel->setText(QString::fromStdString(m_viewModel.title));
    m_titleLabel->setTextColor(QColor(Qt::black));
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    m_removeButton->setText(QStringLiteral("x"));
    m_removeButton->setAutoRaise(true);
    m_removeButton->setFixedSize(buttonSize, buttonSize);
    // Clicking the button leaves the keyboard focus where it was.
    m_removeButton->setFocusPolicy(Qt::NoFocus);
    QPalette black = m_removeButton->palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    m_removeButton->setPalette(black);
    layout->addWidget(m_removeButton, 0, Qt::AlignVCenter);
    connect(m_removeButton, &QToolButton::clicked, this, [this] {
        if (m_delegate)
            m_delegate->removeTag(m_viewModel.title);
    });
}

double TagCloudItemView::naturalWidth() const {
    return QFontMetricsF(chipFont()).horizontalAdvance(QString::fromStdString(m_viewModel.title)) +
           chromeWidth;
}

QSize TagCloudItemView::sizeHint() const {
    // Rounded up so that a fraction is not cut from the title: 52.3 + 40 gives 93, not 92.
    return {static_cast<int>(std::ceil(naturalWidth())), chipHeight};
}

void TagCloudItemView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::darkGray));
    // The outer 4 pixels stay unpainted as the gap between chips: a 92 by 36 chip gets an 84 by 28
    // background.
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
}

} // namespace pelidor
