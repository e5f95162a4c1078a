#pragma once

#include <QWidget>

class QVBoxLayout;

namespace pelidor {

/// A vertical stack whose arranged widgets start at its top edge, however tall it is.
class StackView final : public QWidget {
    Q_OBJECT

public:
    explicit StackView(QWidget* parent = nullptr);

    /// Appends `widget` below the others; the stack becomes its parent.
    void addArrangedSubview(QWidget* widget);
    /// The stack's layout, for spacing and margins.
    QVBoxLayout& stackLayout() { return *m_layout; }

private:
    QVBoxLayout* m_layout;
};

} // namespace pelidor
