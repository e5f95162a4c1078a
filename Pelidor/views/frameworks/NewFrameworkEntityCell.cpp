/*
 * Hands a name entered in the text field to the delegate along with the view model last given to
 * `configure`; while either is missing, the name is dropped.
 */
#include "views/frameworks/NewFrameworkEntityCell.h"

#include "views/frameworks/NewFrameworkEntityCellDelegate.h"
#include "views/widgets/AddRowField.h"

#include <QHBoxLayout>

namespace pelidor {

namespace {

constexpr double focusDelaySeconds = 0.5;

} // namespace

NewFrameworkEntityCell::NewFrameworkEntityCell(MainQueue& mainQueue, QWidget* parent)
    : QWidget(parent)
    , m_mainQueue(mainQueue)
    , m_newElementTextField(new AddRowField(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_newElementTextField);
    connect(m_newElementTextField, &AddRowField::entered, this, [this](const QString& text) {
        if (m_currentViewModel && m_delegate)
            m_delegate->addEntity(text.toStdString(), *m_currentViewModel);
    });
}

void NewFrameworkEntityCell::configure(const NewFrameworkEntityCellViewModel& viewModel) {
    // Names entered from here on are reported with this row, so configure the cell again before it
    // shows another.
    m_currentViewModel = viewModel;
    m_newElementTextField->setPlaceholderText(QString::fromStdString(viewModel.placeholder));
    // A false `shouldFocus` only skips the request; it doesn't cancel one made by an earlier call.
    if (viewModel.shouldFocus)
        m_newElementTextField->focusLater(m_mainQueue, focusDelaySeconds);
}

} // namespace pelidor
