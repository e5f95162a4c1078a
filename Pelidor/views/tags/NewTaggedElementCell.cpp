/*
 * Joins an entry field to a view model and a delegate: text the field reports goes to the delegate
 * together with the row last given to `configure`. Text reported before the first `configure`, or
 * with no delegate, is dropped.
 */
#include "views/tags/NewTaggedElementCell.h"

#include "views/tags/NewTaggedElementCellDelegate.h"
#include "views/widgets/AddRowField.h"

#include <QHBoxLayout>

namespace pelidor {

namespace {

constexpr double focusDelaySeconds = 0.5;

} // namespace

NewTaggedElementCell::NewTaggedElementCell(MainQueue& mainQueue, QWidget* parent)
    : QWidget(parent)
    , m_mainQueue(mainQueue)
    , m_newElementTextField(new AddRowField(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_newElementTextField);
    connect(m_newElementTextField, &AddRowField::entered, this, [this](const QString& text) {
        if (m_currentViewModel && m_delegate)
            m_delegate->addElement(text.toStdString(), *m_currentViewModel);
    });
}

// May be called again: the new row replaces the old one for later entries, but a focus step
// already queued is not cancelled.
void NewTaggedElementCell::configure(const NewTaggedElementCellViewModel& viewModel) {
    m_currentViewModel = viewModel;
    m_newElementTextField->setPlaceholderText(QString::fromStdString(viewModel.placeholder));
    if (viewModel.shouldFocus)
        m_newElementTextField->focusLater(m_mainQueue, focusDelaySeconds);
}

} // namespace pelidor
