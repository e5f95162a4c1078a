/*
 * Builds the header row and passes its clicks on to two optional delegates, one for the panels and
 * one for the analysis. The checked state of the two segment buttons is the only record kept here
 * of which panel is shown; segment 0 is navigation, segment 1 information. A click on a segment
 * and a menu command reach the same delegate methods by different paths, because only the click
 * has already flipped the button. The project texts are filled in when the widget is shown.
 */
#include "views/navigation/HeaderViewController.h"

#include "views/navigation/PanelControlDelegate.h"
#include "views/navigation/UpdateAnalysisDelegate.h"
#include "views/widgets/ViewLocalization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelidor {

HeaderViewController::HeaderViewController(QWidget* parent)
    : QWidget(parent)
    , m_projectTitleLabel(new QLabel(this))
    , m_projectPathLabel(new QLabel(this))
    , m_segments{new QToolButton(this), new QToolButton(this)}
    , m_updateAnalysisButton(new QPushButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    auto* labels = new QVBoxLayout;
    labels->setSpacing(2);
    for (QLabel* label : {m_projectTitleLabel, m_projectPathLabel}) {
        // Plain text keeps a project name or path containing markup such as <b> from being
        // rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        labels->addWidget(label);
    }
    QFont title = m_projectTitleLabel->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    m_projectTitleLabel->setFont(title);
    m_projectPathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stretch 1 gives the labels the spare width, which pushes the buttons to the right edge.
    layout->addLayout(labels, 1);
    layout->addWidget(m_updateAnalysisButton);
    layout->addSpacing(12);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    // The order must match the segment numbers used in handleSegmentChange() and the menu methods.
    const char* keys[2] = {"header_navigation_panel_segment", "header_information_panel_segment"};
    for (int segment = 0; segment < 2; ++segment) {
        QToolButton* button = m_segments[segment];
        button->setCheckable(true);
        button->setChecked(true);
        setLocalizedKey(*button, keys[segment]);
        segments->addWidget(button);
        // Bound to clicked and not to toggled: setChecked() does not emit clicked, so changing a
        // segment from code does not call the delegate.
        connect(button, &QToolButton::clicked, this,
                [this, segment] { handleSegmentChange(segment); });
    }
    setLocalizedKey(*m_updateAnalysisButton, "header_update_analysis_button");
    layout->addLayout(segments);
    connect(m_updateAnalysisButton, &QPushButton::clicked, this,
            &HeaderViewController::updateAnalysisButtonPressed);
}

bool HeaderViewController::isSegmentSelected(int segment) const {
    // The range test comes first and guards the array access; any other number reads as not
    // selected.
    return (segment == 0 || segment == 1) && m_segments[segment]->isChecked();
}

void HeaderViewController::setSegmentSelected(int segment, bool selected) {
    if (segment == 0 || segment == 1)
        m_segments[segment]->setChecked(selected);
}

void HeaderViewController::handleSegmentChange(int segment) {
    if (!m_panelControlDelegate)
        return;
    // Qt flips a checkable button before it emits clicked, so the value read here is already the
    // new one.
    if (segment == 1)
        m_panelControlDelegate->setInformationPanelVisible(isSegmentSelected(1));
    else if (segment == 0)
        m_panelControlDelegate->setNavigationPanelVisible(isSegmentSelected(0));
}

// A menu command leaves the button untouched, so the new value is the inverse of the current one.
// It is set on the button and then sent through `action`, since setChecked() triggers no click
// handler. Without a delegate the button still flips.
void HeaderViewController::togglePanel(int segment, void (PanelControlDelegate::*action)(bool)) {
    const bool visible = !isSegmentSelected(segment);
    setSegmentSelected(segment, visible);
    if (m_panelControlDelegate)
        (m_panelControlDelegate->*action)(visible);
}

void HeaderViewController::toggleNavigationPanelMenuItemPressed() {
    togglePanel(0, &PanelControlDelegate::setNavigationPanelVisible);
}

void HeaderViewController::toggleInformationPanelMenuItemPressed() {
    togglePanel(1, &PanelControlDelegate::setInformationPanelVisible);
}

void HeaderViewController::updateAnalysisButtonPressed() {
    if (m_updateAnalysisDelegate)
        m_updateAnalysisDelegate->updateAnalysis();
}

void HeaderViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Without a view model the labels keep their text. Names changed while the widget is visible
    // appear at the next show event.
    if (!m_viewModel)
        return;
    m_projectTitleLabel->setText(QString::fromStdString(m_viewModel->projectName));
    m_projectPathLabel->setText(QString::fromStdString(m_viewModel->projectPath));
}

} // namespace pelidor
