#include "views/tags/TagCell.h"

#include "views/tags/TagCellDelegate.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

namespace pelidor {

namespace {

constexpr double hiddenAlpha = 0.6;

} // namespace

TagCell::TagCell(QWidget* parent)
    : TitleRowCell(RowTitleField::Unchanged::ignored, parent)
    , m_isFrameworkIcon(new QLabel(this))
    , m_enabledButton(makeIconButton(PanelIcon::visibility, this)) {
    m_isFrameworkIcon->setPixmap(panelIcon(PanelIcon::framework).pixmap(16, 16));
    m_isFrameworkIcon->setFixedSize(16, 16);
    insertWidget(0, m_isFrameworkIcon);
    // Between the title and the delete button; at the row's end when that is hidden.
    insertWidget(2, m_enabledButton);
    m_enabledButton->setGraphicsEffect(new QGraphicsOpacityEffect(m_enabledButton));
    QObject::connect(m_enabledButton, &QToolButton::clicked, this, [this] {
        if (currentViewModel() && m_delegate)
            m_delegate->toggleVisibility(*currentViewModel(), enabledButtonAlpha() != 1.0);
    });
}

void TagCell::configure(const TagCellViewModel& viewModel) {
    setViewModel(viewModel, viewModel.name, viewModel.isRenameable, viewModel.deleteOptionEnabled);
    m_isFrameworkIcon->setVisible(viewModel.createdByFramework);
    static_cast<QGraphicsOpacityEffect*>(m_enabledButton->graphicsEffect())
        ->setOpacity(viewModel.enabled ? 1.0 : hiddenAlpha);
}

double TagCell::enabledButtonAlpha() const {
    return static_cast<QGraphicsOpacityEffect*>(m_enabledButton->graphicsEffect())->opacity();
}

void TagCell::setDelegate(TagCellDelegate* delegate) {
    m_delegate = delegate;
    if (!delegate)
        return setHandlers(nullptr, nullptr);
    // The delete button is never dimmed: undoing a deletion brings the tag back shown, as its
    // elements are shown by the deletion.
    setHandlers(
        [delegate](const auto& row, const std::string& to) { delegate->renameTag(row, to); },
        [delegate](const auto& row) { delegate->deleteTag(row, true); });
}

} // namespace pelidor
