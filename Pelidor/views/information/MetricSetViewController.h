#pragma once

#include "metrics/records/MetricSet.h"

#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace pelidor {

class MetricViewController;

/// One box of the information panel: a tile per metric of its set, in order, on a light grey
/// rounded background. Main thread.
class MetricSetViewController final : public QWidget {
    Q_OBJECT

public:
    explicit MetricSetViewController(MetricSetPtr metricSet, QWidget* parent = nullptr);

    const MetricSetPtr& metricSet() const { return m_metricSet; }
    const std::vector<MetricViewController*>& tiles() const { return m_tiles; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MetricSetPtr m_metricSet;
    QVBoxLayout* m_stackView;
    std::vector<MetricViewController*> m_tiles;
};

} // namespace pelidor
