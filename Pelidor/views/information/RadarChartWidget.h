#pragma once

#include "metrics/chart/AxisValueFormatter.h"
#include "metrics/chart/RadarChartData.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace pelidor {

/// A radar chart drawn with QPainter: a spoke per axis from the centre, `labelCount` polygon
/// rings at equal steps up to the largest value, the axis labels around the web (`xAxisFormatter`
/// of the axis index), the ring labels (`yAxisFormatter` of the ring's value, the outermost left
/// out), each data set a translucent polygon in its colours, and a legend inside the chart's
/// bottom edge. A label count below 1 draws no ring; a value that is not finite gives no point;
/// one or two axes draw as spokes with their points. Every setting is a plain property, read
/// at the next paint. Main thread.
class RadarChartWidget final : public QWidget {
    Q_OBJECT

public:
    explicit RadarChartWidget(QWidget* parent = nullptr);

    /// What is drawn; `update()` follows.
    void setData(RadarChartData data);
    const RadarChartData& data() const { return m_data; }

    /// The number of axes: the most entries any data set has.
    std::size_t axisCount() const;
    /// The number of rings drawn: `labelCount`, or 0 below 1.
    int ringCount() const;
    /// The value of the outer ring: the largest finite entry, at least 1 (so the web has a
    /// size when every value is below 1).
    double axisMaximum() const;
    /// The point of `value` on axis `axis` (of `axisCount()`) in widget coordinates.
    QPointF pointFor(std::size_t axis, double value) const;
    /// The centre and radius of the web in the current size.
    QPointF centre() const;
    double radius() const;

    // The web.
    double webLineWidth = 1.5;
    QColor webColor = Qt::black;
    double innerWebLineWidth = 1.5;
    QColor innerWebColor = Qt::darkGray;
    /// The alpha of the web lines, 0...255.
    int webAlpha = 150;
    bool rotationEnabled = false;

    // The category axis (the labels around the web).
    QFont xAxisLabelFont;
    QColor xAxisLabelColor = Qt::black;
    double xAxisLabelXOffset = 0.0;
    std::shared_ptr<const AxisValueFormatter> xAxisFormatter;

    // The value axis (the ring labels).
    QFont yAxisLabelFont;
    QColor yAxisLabelColor = Qt::black;
    double yAxisLabelXOffset = 0.0;
    bool yAxisDrawTopLabel = false;
    double yAxisMinimum = 0.0;
    int labelCount = 6;
    std::shared_ptr<const AxisValueFormatter> yAxisFormatter;

    // The legend.
    bool legendEnabled = true;
    double legendYOffset = 5.0;
    bool legendDrawInside = true;
    QColor legendTextColor = Qt::black;
    /// The alpha of a data set's fill, 0...255.
    int fillAlpha = 85;

    QSize sizeHint() const override { return {280, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The legend's entries [first, last) of one line and the width they take.
    struct LegendLine {
        std::size_t first;
        std::size_t last;
        double width;
    };
    std::vector<LegendLine> legendLines() const;
    double legendHeight() const;

    RadarChartData m_data;
};

} // namespace pelidor
