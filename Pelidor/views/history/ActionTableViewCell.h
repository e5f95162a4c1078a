#pragma once

#include "annotations/history/ActionViewModel.h"

#include <QWidget>

namespace pelidor {

class ElidedLabel;

/// One card of the history panel: the action's title, its kind as a coloured badge, its date
/// and, when it has one, its description below the date. An undone card is drawn at its
/// `alphaValue` with its texts struck through.
class ActionTableViewCell final : public QWidget {
    Q_OBJECT

public:
    explicit ActionTableViewCell(QWidget* parent = nullptr);

    void configure(const ActionViewModel& viewModel);

    /// The opacity the whole card is drawn with.
    double alphaValue() const { return m_alphaValue; }
    ElidedLabel& titleLabel() { return *m_titleLabel; }
    ElidedLabel& typeLabel() { return *m_typeLabel; }
    ElidedLabel& dateLabel() { return *m_dateLabel; }
    ElidedLabel& descriptionLabel() { return *m_descriptionLabel; }
    /// The badge's background.
    QColor typeBackgroundColor() const { return m_typeBackground; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ElidedLabel* m_titleLabel;
    ElidedLabel* m_typeLabel;
    ElidedLabel* m_dateLabel;
    ElidedLabel* m_descriptionLabel;
    QColor m_typeBackground;
    double m_alphaValue = 1.0;
};

} // namespace pelidor
