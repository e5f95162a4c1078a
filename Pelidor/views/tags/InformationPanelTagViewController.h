#pragma once

#include "views/tags/TagCloudViewDelegate.h"

#include <QWidget>

class QPushButton;

namespace pelidor {

class EditableNSTextField;
class InformationPanelTagService;
class MainQueue;
class TagCloudView;

/// The information panel's tag section: the cloud of the tags that hold every presented node
/// (a chip's "x" takes the presented nodes out of that tag) and a field with an add button that
/// puts them into the tag of the typed name. The text goes to the service as typed, even empty:
/// the service decides. The section never refreshes itself: the information panel builds a new
/// one after every change, so it must replace an old section with `deleteLater` (the change
/// may come from the section's own button).
///
/// `service` (null: the cloud stays empty and the gestures do nothing) and `mainQueue` are
/// borrowed and must outlive the section. Main thread.
class InformationPanelTagViewController final : public QWidget, public TagCloudViewDelegate {
    Q_OBJECT

public:
    InformationPanelTagViewController(InformationPanelTagService* service, MainQueue& mainQueue,
                                      QWidget* parent = nullptr);

    // TagCloudViewDelegate.
    void removeTag(const std::string& name) override;

    EditableNSTextField& newTagTextField() { return *m_newTagTextField; }
    QPushButton& newTagAddButton() { return *m_newTagAddButton; }
    TagCloudView& tagCloudView() { return *m_tagCloudView; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reloadTags();
    void addButtonPressed();

    InformationPanelTagService* m_service;
    EditableNSTextField* m_newTagTextField;
    QPushButton* m_newTagAddButton;
    TagCloudView* m_tagCloudView;
};

} // namespace pelidor
