#pragma once

#include "metrics/chart/MetricSetToChartDataConverterImpl.h"
#include "metrics/chart/RadarChartData.h"
#include "metrics/chart/XAxisFormatter.h"
#include "metrics/records/RadarChartRepresentableMetricSet.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace pelidor {

class MetricViewController;
class RadarChartWidget;

/// One chart section of the information panel: the set's title, its radar chart (the node's
/// rows against the project-wide row, which is last), a checkbox that shows or hides the
/// project-wide row, and a tile per metric of every row. Made for one view model and shown at
/// once; the checkbox starts on. Main thread.
class MetricRadarChartViewController final : public QWidget {
    Q_OBJECT

public:
    explicit MetricRadarChartViewController(RadarChartMetricSetPtr viewModel,
                                            QWidget* parent = nullptr);

    /// Title, chart data, the checkbox's choice, the category formatter, the ring count, the
    /// chart's settings and the tiles, from the view model.
    void showViewModel();
    /// All data sets, or all but the last (the project-wide row).
    void showData(bool includingProjectWideValues);
    /// A tile per metric of the view model, rows in order.
    void updateMetricTiles();
    /// Applies the chart's fixed settings.
    void configureChart();

    const RadarChartMetricSetPtr& currentViewModel() const { return m_currentViewModel; }
    const std::optional<RadarChartData>& data() const { return m_data; }
    const std::optional<RadarChartData>& currentData() const { return m_currentData; }
    const std::shared_ptr<const XAxisFormatter>& xAxisFormatter() const { return m_xAxisFormatter; }
    const std::vector<MetricViewController*>& tiles() const { return m_tiles; }

    QLabel& titleLabel() { return *m_titleLabel; }
    RadarChartWidget& radarChart() { return *m_radarChart; }
    QCheckBox& projectWideValuesCheckBox() { return *m_projectWideValuesCheckBox; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RadarChartMetricSetPtr m_currentViewModel;
    MetricSetToChartDataConverterImpl m_converter;
    std::optional<RadarChartData> m_data;
    std::optional<RadarChartData> m_currentData;
    std::shared_ptr<const XAxisFormatter> m_xAxisFormatter;
    QLabel* m_titleLabel;
    RadarChartWidget* m_radarChart;
    QCheckBox* m_projectWideValuesCheckBox;
    QVBoxLayout* m_metricsStack;
    std::vector<MetricViewController*> m_tiles;
};

} // namespace pelidor
