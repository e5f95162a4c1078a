#include "views/tags/TaggedElementCell.h"

#include "views/tags/TaggedElementCellDelegate.h"
#include "views/widgets/PanelIcons.h"
#include "views/widgets/RowTitleField.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace pelidor {

TaggedElementCell::TaggedElementCell(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new RowTitleField(RowTitleField::Unchanged::reported, this))
    , m_deleteButton(makeIconButton(PanelIcon::remove, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_deleteButton);
    connect(m_titleLabel, &RowTitleField::edited, this, [this](const QString& text) {
        if (m_currentViewModel && m_delegate)
            m_delegate->renameElement(*m_currentViewModel, text.toStdString());
    });
    connect(m_deleteButton, &QToolButton::clicked, this, [this] {
        if (m_currentViewModel && m_delegate)
            m_delegate->deleteElement(*m_currentViewModel);
    });
}

void TaggedElementCell::configure(const TaggedElementCellViewModel& viewModel) {
    m_currentViewModel = viewModel;
    m_titleLabel->setTitle(QString::fromStdString(viewModel.name), viewModel.isEditable);
    m_deleteButton->setVisible(viewModel.isDeletable);
}

} // namespace pelidor
