#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace pelidor {

/// One line of plain text (never rich text: "<b>x</b>" shows as typed) that is shortened where
/// `mode` says (at its end by default; in the middle keeps a path's beginning and its file name)
/// when the label is narrower than the text, so a long name never widens its panel. Its natural
/// width is the whole text's.
class ElidedLabel final : public QWidget {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    ElidedLabel(Qt::TextElideMode mode, Qt::Alignment alignment, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    /// Draws a line through the text.
    void setStruckThrough(bool struckThrough);
    bool isStruckThrough() const { return font().strikeOut(); }
    /// The text's colour; the palette's text colour when none.
    void setTextColor(std::optional<QColor> color);
    /// Whether the text is drawn shortened.
    bool isElided() const;
    /// The text as drawn at the label's current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode m_mode = Qt::ElideRight;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString m_text;
    std::optional<QColor> m_color;
};

} // namespace pelidor
