#include "shell/SelectionViewController.h"

#include "workflow/open/SelectionService.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace pelidor {

SelectionViewController::SelectionViewController(SelectionService& service, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_targetDropdown(new QComboBox(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_targetDropdown, 1);
    // Only the user's pick goes back; filling the list changes the index without a pick.
    connect(m_targetDropdown, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            m_service.selectTarget(m_targetDropdown->itemText(index).toStdString());
    });
    // The subject delivers the current selection at once, then every new one.
    m_subscription = m_service.projectSelection().sink(
        [this](const ProjectSelection& selection) { update(selection); });
}

void SelectionViewController::update(const ProjectSelection& selection) {
    m_targetDropdown->clear();
    for (const std::string& name : selection.targetOptions)
        m_targetDropdown->addItem(QString::fromStdString(name));
    if (selection.targetOptions.empty())
        return;
    const std::size_t index = selection.selectedTargetOptionIndex.value_or(0);
    m_targetDropdown->setCurrentIndex(
        index < selection.targetOptions.size() ? static_cast<int>(index) : 0);
}

} // namespace pelidor
