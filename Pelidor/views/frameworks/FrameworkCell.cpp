#include "views/frameworks/FrameworkCell.h"

#include "views/frameworks/FrameworkCellDelegate.h"
#include "views/widgets/PanelIcons.h"
#include "views/widgets/RowTitleField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace pelidor {

FrameworkCell::FrameworkCell(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new RowTitleField(RowTitleField::Unchanged::ignored, this))
    , m_deleteButton(makeIconButton(PanelIcon::remove, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* mark = new QLabel(this);
    mark->setPixmap(panelIcon(PanelIcon::framework).pixmap(16, 16));
    layout->addWidget(mark);
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_deleteButton);
    connect(m_titleLabel, &RowTitleField::edited, this, [this](const QString& text) {
        if (m_currentViewModel && m_delegate)
            m_delegate->renameFramework(*m_currentViewModel, text.toStdString());
    });
    connect(m_deleteButton, &QToolButton::clicked, this, [this] {
        if (m_currentViewModel && m_delegate)
            m_delegate->removeFramework(*m_currentViewModel);
    });
}

void FrameworkCell::configure(const FrameworkCellViewModel& viewModel) {
    m_currentViewModel = viewModel;
    m_titleLabel->setTitle(QString::fromStdString(viewModel.name), viewModel.isRenameable);
    m_deleteButton->setVisible(viewModel.deleteOptionEnabled);
}

} // namespace pelidor
