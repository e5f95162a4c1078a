#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace pelidor {

/// One line of plain text (never rich text: "<b>x</b>" shows as typed) that is elided at its
/// right end when the label is narrower than the text, so a long name never widens its panel.
/// Its natural width is the whole text's.
class ElidedLabel final : public QWidget {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    /// Draws a line through the text.
    void setStruckThrough(bool struckThrough);
    bool isStruckThrough() const { return font().strikeOut(); }
    /// The text's colour; the palette's text colour when none.
    void setTextColor(std::optional<QColor> color);
    /// Whether the text is drawn shortened.
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    std::optional<QColor> m_color;
};

} // namespace pelidor
