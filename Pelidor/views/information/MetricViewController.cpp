/*
 * Shows one metric as a row, with name and description on the left and the value on the right. The
 * constructor styles the labels, puts the placeholder in the value and then passes its metric
 * through setMetric, the same path later changes take. The chart sections and metric boxes create
 * their tiles through appendTiles.
 */
#include "views/information/MetricViewController.h"

#include "support/NumberFormatting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pelidor {

MetricViewController::MetricViewController(std::optional<Metric> metric, QLocale locale,
                                           QWidget* parent)
    : QWidget(parent)
    , m_locale(std::move(locale))
    , m_titleLabel(new QLabel(this))
    , m_descriptionLabel(new QLabel(this))
    , m_valueLabel(new QLabel(QString::fromLatin1(placeholder), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    for (QLabel* label : {m_titleLabel, m_descriptionLabel, m_valueLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QStringLiteral("color: black;"));
    }
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_titleLabel->setWordWrap(true);
    m_descriptionLabel->setWordWrap(true);
    QFont small = m_descriptionLabel->font();
    // Sizes are relative to the label's own font: from 10 points the description gets 8.5 and the
    // value 12.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_descriptionLabel->setFont(small);
    QFont value = m_valueLabel->font();
    value.setBold(true);
    value.setPointSizeF(value.pointSizeF() * 1.2);
    m_valueLabel->setFont(value);
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_descriptionLabel);
    // The stretch gives spare width to the texts, while the value stays at the right edge.
    layout->addLayout(texts, 1);
    layout->addWidget(m_valueLabel);
    setMetric(std::move(metric));
}

// The layout must already belong to a widget, because that widget becomes each tile's parent and
// deletes it. The returned pointers don't own the tiles, so a caller that deletes one must drop
// its pointer too.
std::vector<MetricViewController*>
MetricViewController::appendTiles(const std::vector<Metric>& metrics, QBoxLayout& stack) {
    std::vector<MetricViewController*> tiles;
    tiles.reserve(metrics.size());
    for (const Metric& metric : metrics) {
        auto* tile = new MetricViewController(metric, QLocale(), stack.parentWidget());
        stack.addWidget(tile);
        tiles.push_back(tile);
    }
    return tiles;
}

void MetricViewController::setMetric(std::optional<Metric> metric) {
    m_metric = std::move(metric);
    showMetric();
}

void MetricViewController::showMetric() {
    // The labels keep their earlier texts here, even though metric() now returns none.
    if (!m_metric)
        return;
    m_titleLabel->setText(QString::fromStdString(m_metric->name));
    m_descriptionLabel->setText(QString::fromStdString(m_metric->description));
    // A hidden label takes no room in the layout, so a metric without a description gets a lower
    // tile.
    m_descriptionLabel->setVisible(!m_metric->description.empty());
    // A number wins over a text; with neither the value keeps what it shows.
    if (m_metric->value)
        m_valueLabel->setText(QString::fromStdString(formatNumber(*m_metric->value, m_locale)));
    else if (m_metric->textValue)
        m_valueLabel->setText(QString::fromStdString(*m_metric->textValue));
}

} // namespace pelidor
