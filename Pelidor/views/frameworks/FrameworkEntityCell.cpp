#include "views/frameworks/FrameworkEntityCell.h"

#include "views/frameworks/FrameworkEntityCellDelegate.h"
#include "views/widgets/PanelIcons.h"
#include "views/widgets/RowTitleField.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace pelidor {

FrameworkEntityCell::FrameworkEntityCell(QWidget* parent)
    : QWidget(parent)
    // An unchanged name is still asked for: the service refuses a name some framework lists.
    , m_titleLabel(new RowTitleField(RowTitleField::Unchanged::reported, this))
    , m_deleteButton(makeIconButton(PanelIcon::remove, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_deleteButton);
    connect(m_titleLabel, &RowTitleField::edited, this, [this](const QString& text) {
        if (m_currentViewModel && m_delegate)
            m_delegate->renameEntity(*m_currentViewModel, text.toStdString());
    });
    connect(m_deleteButton, &QToolButton::clicked, this, [this] {
        if (m_currentViewModel && m_delegate)
            m_delegate->removeEntity(*m_currentViewModel);
    });
}

void FrameworkEntityCell::configure(const FrameworkEntityCellViewModel& viewModel) {
    m_currentViewModel = viewModel;
    m_titleLabel->setTitle(QString::fromStdString(viewModel.entityName), viewModel.isEditable);
    m_deleteButton->setVisible(viewModel.isDeletable);
}

} // namespace pelidor
