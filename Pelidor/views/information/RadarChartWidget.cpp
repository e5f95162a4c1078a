/*
 * Paints a radar web, its data polygons, labels and legend from the stored data and the public
 * settings. No geometry is cached: legendLines gives legendHeight, which limits centre and radius,
 * and pointFor maps an axis and a value to a position from those. A change of size, font or data
 * therefore takes effect at the next paint. setData requests that paint itself, but whoever
 * changes a setting must call update().
 */
#include "views/information/RadarChartWidget.h"

#include "views/style/QtColor.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelidor {

namespace {

// Used both to measure the legend in legendLines and to draw it in paintEvent; the two must agree
// or lines are no longer centred and may overrun.
constexpr double legendSquare = 8.0;
constexpr double legendGap = 10.0;

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(std::clamp(alpha, 0, 255));
    return color;
}

QString axisText(const std::shared_ptr<const AxisValueFormatter>& formatter, double value) {
    if (formatter)
        return QString::fromStdString(formatter->stringForValue(value));
    return QString::number(value);
}

} // namespace

RadarChartWidget::RadarChartWidget(QWidget* parent)
    : QWidget(parent) {
    setMinimumHeight(200);
}

void RadarChartWidget::setData(RadarChartData data) {
    m_data = std::move(data);
    update();
}

// The longest data set decides the number of axes; a shorter one has points on the first axes
// only.
std::size_t RadarChartWidget::axisCount() const {
    std::size_t count = 0;
    for (const RadarChartDataSet& set : m_data.dataSets)
        count = std::max(count, set.entries.size());
    return count;
}

// Zero or negative label counts mean no rings, so the loops that divide by this number don't run.
int RadarChartWidget::ringCount() const {
    return std::max(labelCount, 0);
}

// The result is above yAxisMinimum, which keeps the span that pointFor divides by positive. With a
// minimum of 0, values that are all 0 give 1.
double RadarChartWidget::axisMaximum() const {
    double largest = 0.0;
    for (const RadarChartDataSet& set : m_data.dataSets)
        for (double value : set.entries)
            if (std::isfinite(value))
                largest = std::max(largest, value);
    // The web keeps a size when every value is at most the minimum.
    return largest > yAxisMinimum ? largest : yAxisMinimum + 1.0;
}

// Zero means no legend, and paintEvent tests for exactly that.
double RadarChartWidget::legendHeight() const {
    const auto lines = legendLines();
    if (lines.empty())
        return 0.0;
    return QFontMetricsF(font()).height() * static_cast<double>(lines.size()) + legendYOffset;
}

QPointF RadarChartWidget::centre() const {
    const double chartHeight = std::max(0.0, height() - legendHeight());
    return {width() / 2.0, chartHeight / 2.0};
}

double RadarChartWidget::radius() const {
    // The margin leaves room for the axis labels, with 1.8 times as much at the sides. With a
    // label height of 15 it is 28: a width of 300 leaves 99.6, a chart height of 200 leaves 72, so
    // the radius is 72. A widget that is too small gets 0, and the web shrinks to its centre.
    const double margin = QFontMetrics(xAxisLabelFont).height() * 1.6 + 4.0;
    const double chartHeight = std::max(0.0, height() - legendHeight());
    const double widthRoom = width() / 2.0 - margin * 1.8;
    return std::max(0.0, std::min(widthRoom, chartHeight / 2.0 - margin));
}

QPointF RadarChartWidget::pointFor(std::size_t axis, double value) const {
    const std::size_t count = std::max<std::size_t>(axisCount(), 1);
    // Axis 0 points straight up and the others follow clockwise, since y grows downwards; four
    // axes point up, right, down and left.
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(axis) /
                                                     static_cast<double>(count);
    const double span = axisMaximum() - yAxisMinimum;
    // Values outside the range are held at the centre or the rim. With a range of 0 to 8, a value
    // of 2 lies at a quarter of the radius.
    const double fraction = std::clamp((value - yAxisMinimum) / span, 0.0, 1.0);
    const double distance = radius() * fraction;
    const QPointF middle = centre();
    return {middle.x() + distance * std::cos(angle), middle.y() + distance * std::sin(angle)};
}

void RadarChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::size_t axes = axisCount();
    const QPointF middle = centre();
    const double top = axisMaximum();

    if (axes > 0) {
        // Spokes.
        painter.setPen(QPen(withAlpha(webColor, webAlpha), webLineWidth));
        for (std::size_t axis = 0; axis < axes; ++axis)
            painter.drawLine(middle, pointFor(axis, top));
        // Rings at equal steps up to the largest value; none below one label.
        const int rings = ringCount();
        painter.setPen(QPen(withAlpha(innerWebColor, webAlpha), innerWebLineWidth));
        painter.setBrush(Qt::NoBrush);
        // A ring needs at least two axes, as one would give a single point. A maximum of 6 with
        // three rings puts them at 2, 4 and 6.
        for (int ring = 1; ring <= rings && axes >= 2; ++ring) {
            const double value = yAxisMinimum + (top - yAxisMinimum) * ring / rings;
            QPolygonF polygon;
            for (std::size_t axis = 0; axis < axes; ++axis)
                polygon << pointFor(axis, value);
            painter.drawPolygon(polygon);
        }
        // The data sets, in order, the later over the earlier.
        for (const RadarChartDataSet& set : m_data.dataSets) {
            QPolygonF polygon;
            // Non-finite entries are left out, so the outline joins their neighbours directly.
            for (std::size_t axis = 0; axis < set.entries.size(); ++axis)
                if (std::isfinite(set.entries[axis]))
                    polygon << pointFor(axis, set.entries[axis]);
            if (polygon.isEmpty())
                continue;
            const QColor line = set.colors.empty() ? QColor(Qt::black) : toQColor(set.colors[0]);
            painter.setPen(QPen(line, set.lineWidth));
            painter.setBrush(set.drawFilled ? QBrush(withAlpha(toQColor(set.fillColor), fillAlpha))
                                            : QBrush(Qt::NoBrush));
            // A polygon of one point would hardly show, so a small circle marks it.
            if (polygon.size() == 1)
                painter.drawEllipse(polygon.front(), set.lineWidth, set.lineWidth);
            else
                painter.drawPolygon(polygon);
        }
        // Ring labels along the first spoke, the outermost left out.
        painter.setFont(yAxisLabelFont);
        painter.setPen(yAxisLabelColor);
        const QFontMetricsF yMetrics(yAxisLabelFont);
        for (int ring = 1; ring <= rings; ++ring) {
            if (ring == rings && !yAxisDrawTopLabel)
                continue;
            const double value = yAxisMinimum + (top - yAxisMinimum) * ring / rings;
            const QPointF at = pointFor(0, value);
            // drawText takes the baseline, so half the ascent is added to centre the label
            // vertically on its ring.
            painter.drawText(
                QPointF(at.x() + 3 + yAxisLabelXOffset, at.y() + yMetrics.ascent() / 2),
                axisText(yAxisFormatter, value));
        }
        // Axis labels beyond the spokes' ends.
        painter.setFont(xAxisLabelFont);
        painter.setPen(xAxisLabelColor);
        const QFontMetricsF xMetrics(xAxisLabelFont);
        const double reach = radius() + xMetrics.height() * 0.8;
        for (std::size_t axis = 0; axis < axes; ++axis) {
            const QString text = axisText(xAxisFormatter, static_cast<double>(axis));
            const QPointF end = pointFor(axis, top);
            // Dividing by the radius gives a unit vector, because the maximum lies at the full
            // radius. With a radius of 0 the labels all go straight up from the centre.
            const QPointF direction = radius() > 0 ? (end - middle) / radius() : QPointF(0, -1);
            const QPointF at = middle + direction * reach;
            const double textWidth = xMetrics.horizontalAdvance(text);
            painter.drawText(QPointF(at.x() - textWidth / 2 + xAxisLabelXOffset,
                                     at.y() + xMetrics.ascent() / 2 - 1),
                             text);
        }
    }

    // The legend along the bottom edge inside the chart, in as many centred lines as it needs.
    if (legendHeight() > 0) {
        painter.setFont(font());
        const QFontMetricsF metrics(font());
        const auto lines = legendLines();
        // Baseline of the first line, counted back from the last. With a height of 240, offset 5,
        // descent 3 and two lines of 15, the baselines are 217 and 232.
        double baseline = height() - (legendDrawInside ? legendYOffset : 0.0) - metrics.descent() -
                          (static_cast<double>(lines.size()) - 1) * metrics.height();
        for (const auto& [first, last, lineWidth] : lines) {
            // A line wider than the widget starts at the left edge and runs off the right.
            double x = std::max(0.0, (width() - lineWidth) / 2);
            for (std::size_t index = first; index < last; ++index) {
                const RadarChartDataSet& set = m_data.dataSets[index];
                const QColor color =
                    set.colors.empty() ? QColor(Qt::black) : toQColor(set.colors[0]);
                painter.setPen(Qt::NoPen);
                painter.setBrush(color);
                painter.drawRect(QRectF(x, baseline - metrics.ascent() / 2 - legendSquare / 2 + 1,
                                        legendSquare, legendSquare));
                x += legendSquare + 4;
                const QString label = QString::fromStdString(set.label);
                painter.setPen(legendTextColor);
                painter.drawText(QPointF(x, baseline), label);
                x += metrics.horizontalAdvance(label) + legendGap;
            }
            baseline += metrics.height();
        }
    }
}

// Packs entries greedily into lines, each a range of data sets from first up to but not including
// last. The gap counts only between entries: in a width of 100, entries of 40 and 45 take 95, and
// one of 30 starts a new line. An entry too wide for the widget still gets a line of its own.
std::vector<RadarChartWidget::LegendLine> RadarChartWidget::legendLines() const {
    std::vector<LegendLine> lines;
    if (!legendEnabled)
        return lines;
    const QFontMetricsF metrics(font());
    LegendLine line{0, 0, 0.0};
    for (std::size_t index = 0; index < m_data.dataSets.size(); ++index) {
        const double entry =
            legendSquare + 4 +
            metrics.horizontalAdvance(QString::fromStdString(m_data.dataSets[index].label));
        const double next = line.width + (line.last > line.first ? legendGap : 0.0) + entry;
        if (line.last > line.first && next > width()) {
            lines.push_back(line);
            line = LegendLine{index, index, 0.0};
        }
        line.width += (line.last > line.first ? legendGap : 0.0) + entry;
        line.last = index + 1;
    }
    // The line still being filled is added here; without data sets it is empty and no legend
    // results.
    if (line.last > line.first)
        lines.push_back(line);
    return lines;
}

} // namespace pelidor
