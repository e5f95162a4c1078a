/*
 * Turns one metric set into a titled chart with a project-wide switch and a list of tiles. The
 * constructor builds the widgets and ends in showViewModel, which converts the set once into
 * m_data, derives the labels and ring count from it and makes the tiles. From m_data, showData
 * picks what the chart gets and keeps it in m_currentData. The checkbox runs only showData, so
 * toggling it neither converts again nor touches the tiles.
 */
#include "views/information/MetricRadarChartViewController.h"

#include "metrics/chart/YAxisFormatter.h"
#include "views/information/MetricViewController.h"
#include "views/information/RadarChartWidget.h"
#include "views/widgets/BoxBackground.h"
#include "views/widgets/ViewLocalization.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelidor {

namespace {

// The value axis's label count: the whole part of the smaller of 6 and the largest finite value,
// 6 without one; zero or negative when every value is below 1.
int labelCountFor(const RadarChartRepresentableMetricSet& set) {
    // Non-finite values are skipped, so they can't decide the count. The largest of 2.1 and 3.7
    // gives 3, 12 is capped to 6, and 0.4 gives 0, for which the chart draws no rings.
    std::optional<double> largest;
    for (const Metric& metric : set.metrics())
        if (metric.value && std::isfinite(*metric.value))
            largest = std::max(largest.value_or(*metric.value), *metric.value);
    if (!largest)
        return 6;
    return static_cast<int>(std::trunc(std::min(6.0, *largest)));
}

} // namespace

MetricRadarChartViewController::MetricRadarChartViewController(RadarChartMetricSetPtr viewModel,
                                                               QWidget* parent)
    : QWidget(parent)
    , m_currentViewModel(std::move(viewModel))
    , m_titleLabel(new QLabel(this))
    , m_radarChart(new RadarChartWidget(this))
    , m_projectWideValuesCheckBox(new QCheckBox(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    QFont title = m_titleLabel->font();
    title.setBold(true);
    m_titleLabel->setFont(title);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_radarChart);
    setLocalizedKey(*m_projectWideValuesCheckBox, "information_panel_project_wide_values");
    // Set before the toggled signal is connected, so this change doesn't run showData; the first
    // data reaches the chart through showViewModel below.
    m_projectWideValuesCheckBox->setChecked(true);
    // Black text on the light box.
    m_projectWideValuesCheckBox->setStyleSheet(QStringLiteral("QCheckBox { color: black; }"));
    layout->addWidget(m_projectWideValuesCheckBox);
    auto* tiles = new QWidget(this);
    m_metricsStack = new QVBoxLayout(tiles);
    m_metricsStack->setContentsMargins(0, 0, 0, 0);
    m_metricsStack->setSpacing(2);
    layout->addWidget(tiles);
    connect(m_projectWideValuesCheckBox, &QCheckBox::toggled, this,
            [this](bool on) { showData(on); });
    // A null view model makes showViewModel return early, so the settings are applied here first.
    // With a view model they are applied a second time, once the category formatter exists.
    configureChart();
    showViewModel();
}

void MetricRadarChartViewController::showViewModel() {
    if (!m_currentViewModel) {
        updateMetricTiles();
        return;
    }
    m_titleLabel->setText(QString::fromStdString(m_currentViewModel->title()));
    // Must come before showData, which reads m_data.
    m_data = m_converter.convert(*m_currentViewModel);
    showData(m_projectWideValuesCheckBox->isChecked());
    // Made before configureChart runs, because that is where the formatter is handed to the chart.
    // The ring count is set here directly, as configureChart leaves it alone.
    m_xAxisFormatter = std::make_shared<XAxisFormatter>(m_currentViewModel->xAxisLabels());
    m_radarChart->labelCount = labelCountFor(*m_currentViewModel);
    configureChart();
    updateMetricTiles();
}

void MetricRadarChartViewController::showData(bool includingProjectWideValues) {
    if (includingProjectWideValues && m_data) {
        m_currentData = m_data;
    } else {
        // Works on a copy, so m_data stays whole and the project-wide row can come back. Three
        // data sets become the first two; without any data the chart gets an empty set even when
        // the box is checked, and the emptiness test keeps end() - 1 valid.
        RadarChartData shown;
        if (m_data && !m_data->dataSets.empty())
            shown.dataSets.assign(m_data->dataSets.begin(), m_data->dataSets.end() - 1);
        m_currentData = std::move(shown);
    }
    m_radarChart->setData(*m_currentData);
}

void MetricRadarChartViewController::configureChart() {
    RadarChartWidget& chart = *m_radarChart;
    chart.webLineWidth = 1.5;
    chart.webColor = Qt::black;
    chart.innerWebLineWidth = 1.5;
    chart.innerWebColor = Qt::darkGray;
    const auto labelFont = [this](QFont::Weight weight) {
        QFont label = font();
        label.setPointSize(10);
        label.setWeight(weight);
        return label;
    };
    chart.xAxisLabelFont = labelFont(QFont::Bold);
    chart.xAxisLabelColor = Qt::black;
    chart.xAxisLabelXOffset = 0.0;
    // Without a formatter yet, the chart keeps the one it has.
    if (m_xAxisFormatter)
        chart.xAxisFormatter = m_xAxisFormatter;
    chart.yAxisLabelFont = labelFont(QFont::Light);
    chart.yAxisLabelColor = Qt::black;
    chart.yAxisLabelXOffset = 0.0;
    chart.yAxisDrawTopLabel = false;
    chart.yAxisMinimum = 0.0;
    chart.yAxisFormatter = std::make_shared<YAxisFormatter>();
    chart.rotationEnabled = false;
    chart.legendEnabled = true;
    chart.legendYOffset = 5.0;
    chart.legendDrawInside = true;
    chart.legendTextColor = Qt::black;
    // The settings are plain members that trigger nothing when assigned, so the repaint is
    // requested here, also for a ring count set just before.
    chart.update();
}

void MetricRadarChartViewController::updateMetricTiles() {
    // Deleting a child widget also takes it out of its layout, so the stack is empty before new
    // tiles are appended.
    for (MetricViewController* tile : m_tiles)
        delete tile;
    m_tiles.clear();
    if (!m_currentViewModel)
        return;
    m_tiles = MetricViewController::appendTiles(m_currentViewModel->metrics(), *m_metricsStack);
}

void MetricRadarChartViewController::paintEvent(QPaintEvent*) {
    paintBoxBackground(*this, 8);
}

} // namespace pelidor
