#include "views/tags/TagCell.h"

#include "views/tags/TagCellDelegate.h"
#include "views/widgets/PanelIcons.h"
#include "views/widgets/RowTitleField.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace pelidor {

namespace {

constexpr double hiddenAlpha = 0.6;

} // namespace

TagCell::TagCell(QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new RowTitleField(RowTitleField::Unchanged::ignored, this))
    , m_isFrameworkIcon(new QLabel(this))
    , m_enabledButton(makeIconButton(PanelIcon::visibility, this))
    , m_deleteButton(makeIconButton(PanelIcon::remove, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_isFrameworkIcon->setPixmap(panelIcon(PanelIcon::framework).pixmap(16, 16));
    m_isFrameworkIcon->setFixedSize(16, 16);
    layout->addWidget(m_isFrameworkIcon);
    layout->addWidget(m_titleLabel, 1);
    // The visibility button keeps the row's edge when the delete button is hidden: the layout
    // closes the gap.
    layout->addWidget(m_enabledButton);
    layout->addWidget(m_deleteButton);
    m_enabledButton->setGraphicsEffect(new QGraphicsOpacityEffect(m_enabledButton));
    connect(m_enabledButton, &QToolButton::clicked, this, &TagCell::enabledButtonPressed);
    connect(m_deleteButton, &QToolButton::clicked, this, &TagCell::deleteButtonPressed);
    connect(m_titleLabel, &RowTitleField::edited, this, [this](const QString& text) {
        if (m_currentViewModel && m_delegate)
            m_delegate->renameTag(*m_currentViewModel, text.toStdString());
    });
}

void TagCell::configure(const TagCellViewModel& viewModel) {
    m_currentViewModel = viewModel;
    m_titleLabel->setTitle(QString::fromStdString(viewModel.name), viewModel.isRenameable);
    m_isFrameworkIcon->setVisible(viewModel.createdByFramework);
    static_cast<QGraphicsOpacityEffect*>(m_enabledButton->graphicsEffect())
        ->setOpacity(viewModel.enabled ? 1.0 : hiddenAlpha);
    m_deleteButton->setVisible(viewModel.deleteOptionEnabled);
}

double TagCell::enabledButtonAlpha() const {
    return static_cast<QGraphicsOpacityEffect*>(m_enabledButton->graphicsEffect())->opacity();
}

void TagCell::enabledButtonPressed() {
    if (m_currentViewModel && m_delegate)
        m_delegate->toggleVisibility(*m_currentViewModel, enabledButtonAlpha() != 1.0);
}

void TagCell::deleteButtonPressed() {
    // The delete button is never dimmed: undoing a deletion brings the tag back shown, as its
    // elements are shown by the deletion.
    if (m_currentViewModel && m_delegate)
        m_delegate->deleteTag(*m_currentViewModel, true);
}

} // namespace pelidor
