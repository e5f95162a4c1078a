#pragma once

#include "metrics/records/Metric.h"

#include <QLocale>
#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;

namespace pelidor {

/// One metric tile: its name, its description and its value, a number with two fraction digits
/// in the locale's form (`formatNumber`, as on the history cards) or else its text value; with
/// neither the value keeps its placeholder. Texts are shown as plain text. Main thread.
class MetricViewController final : public QWidget {
    Q_OBJECT

public:
    /// The value shown while a metric has neither a number nor a text.
    static constexpr const char* placeholder = "-";

    explicit MetricViewController(std::optional<Metric> metric = std::nullopt,
                                  QLocale locale = QLocale(), QWidget* parent = nullptr);

    /// A tile per metric, in order, appended to `stack` (whose widget owns them).
    static std::vector<MetricViewController*> appendTiles(const std::vector<Metric>& metrics,
                                                          QBoxLayout& stack);

    const std::optional<Metric>& metric() const { return m_metric; }
    /// Stores and shows `metric`; none changes nothing shown.
    void setMetric(std::optional<Metric> metric);

    QLabel& titleLabel() { return *m_titleLabel; }
    QLabel& descriptionLabel() { return *m_descriptionLabel; }
    QLabel& valueLabel() { return *m_valueLabel; }

private:
    void showMetric();

    std::optional<Metric> m_metric;
    QLocale m_locale;
    QLabel* m_titleLabel;
    QLabel* m_descriptionLabel;
    QLabel* m_valueLabel;
};

} // namespace pelidor
