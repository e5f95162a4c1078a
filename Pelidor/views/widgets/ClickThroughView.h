#pragma once

#include <QColor>
#include <QWidget>

namespace pelidor {

/// A rounded rectangle laid over other widgets (selection borders, node skeletons, the rubber
/// band) that takes no mouse events: clicks reach the widget beneath it.
class ClickThroughView final : public QWidget {
    Q_OBJECT

public:
    explicit ClickThroughView(QWidget* parent = nullptr);

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    /// In pixels; 0 draws no border.
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    /// Transparent by default.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    /// In pixels; 0 gives square corners.
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_borderColor = Qt::black;
    double m_borderWidth = 0.0;
    QColor m_backgroundColor = Qt::transparent;
    double m_cornerRadius = 0.0;
};

} // namespace pelidor
