#include "views/information/MetricSetViewController.h"

#include "views/information/MetricViewController.h"

#include <QPainter>
#include <QVBoxLayout>

namespace pelidor {

MetricSetViewController::MetricSetViewController(MetricSetPtr metricSet, QWidget* parent)
    : QWidget(parent)
    , m_metricSet(std::move(metricSet))
    , m_stackView(new QVBoxLayout(this)) {
    m_stackView->setContentsMargins(4, 6, 4, 6);
    m_stackView->setSpacing(2);
    if (!m_metricSet)
        return;
    for (const Metric& metric : m_metricSet->metrics()) {
        auto* tile = new MetricViewController(metric, QLocale(), this);
        m_stackView->addWidget(tile);
        m_tiles.push_back(tile);
    }
}

void MetricSetViewController::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::lightGray));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace pelidor
