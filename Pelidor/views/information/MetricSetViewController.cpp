/*
 * Fills one box with metric tiles when it is constructed and doesn't change them afterwards; the
 * tiles come from MetricViewController::appendTiles, and only the background is painted here.
 */
#include "views/information/MetricSetViewController.h"

#include "views/information/MetricViewController.h"
#include "views/widgets/BoxBackground.h"

#include <QVBoxLayout>

namespace pelidor {

MetricSetViewController::MetricSetViewController(MetricSetPtr metricSet, QWidget* parent)
    : QWidget(parent)
    , m_metricSet(std::move(metricSet))
    , m_stackView(new QVBoxLayout(this)) {
    m_stackView->setContentsMargins(4, 6, 4, 6);
    m_stackView->setSpacing(2);
    // A null set leaves an empty box.
    if (!m_metricSet)
        return;
    m_tiles = MetricViewController::appendTiles(m_metricSet->metrics(), *m_stackView);
}

void MetricSetViewController::paintEvent(QPaintEvent*) {
    paintBoxBackground(*this, 8);
}

} // namespace pelidor
