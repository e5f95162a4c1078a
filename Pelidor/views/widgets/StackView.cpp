/*
 * Wraps a vertical layout without margins, aligned to the top so that spare height gathers below
 * the last widget.
 */
#include "views/widgets/StackView.h"

#include <QVBoxLayout>

namespace pelidor {

StackView::StackView(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setAlignment(Qt::AlignTop);
}

void StackView::addArrangedSubview(QWidget* widget) {
    m_layout->addWidget(widget);
}

} // namespace pelidor
