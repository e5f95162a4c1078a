/*
 * Lays out a text field and an add button above a tag cloud and turns their gestures into service
 * calls. Adding and removing work alike: the service is asked for the nodes presented at that
 * moment, and these go back to it with a tag name. The section keeps no copy of the nodes, and it
 * fills the cloud once, at the end of construction.
 */
#include "views/tags/InformationPanelTagViewController.h"

#include "views/tags/TagCloudView.h"
#include "views/widgets/BoxBackground.h"
#include "views/widgets/EditableNSTextField.h"
#include "views/widgets/PanelIcons.h"
#include "views/widgets/ViewLocalization.h"
#include "workflow/interaction/InformationPanelTagService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelidor {

InformationPanelTagViewController::InformationPanelTagViewController(
    InformationPanelTagService* service, MainQueue& mainQueue, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_newTagTextField(new EditableNSTextField(this))
    , m_newTagAddButton(new QPushButton(panelIcon(PanelIcon::add), QString(), this))
    , m_tagCloudView(new TagCloudView(mainQueue, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_newTagTextField, 1);
    addRow->addWidget(m_newTagAddButton);
    layout->addLayout(addRow);
    layout->addWidget(m_tagCloudView);
    setLocalizedPlaceholder(*m_newTagTextField, "information_panel_new_tag_placeholder");
    // The field and the button on dark grey, like the chips.
    m_newTagTextField->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #a9a9a9; color: black; border: none; border-radius: 6px; "
        "padding: 3px 6px; }"));
    // A radius of half the 24-pixel minimum makes the button round at that size.
    m_newTagAddButton->setStyleSheet(
        QStringLiteral("QPushButton { background: #a9a9a9; border: none; border-radius: 12px; "
                       "min-width: 24px; min-height: 24px; }"));
    connect(m_newTagAddButton, &QPushButton::clicked, this,
            &InformationPanelTagViewController::addButtonPressed);
    // Return in the field and a click on the button share one slot, so both add the same way.
    connect(m_newTagTextField, &QLineEdit::returnPressed, this,
            &InformationPanelTagViewController::addButtonPressed);
    m_tagCloudView->setDelegate(this);
    reloadTags();
}

void InformationPanelTagViewController::reloadTags() {
    // The service's pair holds the presented nodes first and their tag names second; the cloud
    // needs only the names.
    if (m_service)
        m_tagCloudView->update(m_service->tagNamesOfPresentedNodes().second);
}

void InformationPanelTagViewController::addButtonPressed() {
    // The nodes are fetched at the press, so the tag goes to what is presented now, not to what
    // was presented when the section was built. The field keeps its text.
    if (m_service)
        m_service->addPresentedNodes(m_service->tagNamesOfPresentedNodes().first,
                                     m_newTagTextField->text().toStdString());
}

void InformationPanelTagViewController::removeTag(const std::string& name) {
    if (m_service)
        m_service->removePresentedNodes(m_service->tagNamesOfPresentedNodes().first, name);
}

void InformationPanelTagViewController::paintEvent(QPaintEvent*) {
    // Only the background is painted here; the child widgets draw themselves on top of it.
    paintBoxBackground(*this, 6);
}

} // namespace pelidor
