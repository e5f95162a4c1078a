#pragma once

#include "annotations/tags/TagCellViewModel.h"
#include "views/tags/NewTaggedElementCellDelegate.h"
#include "views/tags/TagCellDelegate.h"
#include "views/tags/TaggedElementCellDelegate.h"
#include "workflow/interaction/TagServiceDelegate.h"

#include <QWidget>

#include <vector>

class QLineEdit;

namespace pelidor {

class CellOutlineView;
class InteractionService;
class MainQueue;
class NewNameBar;

/// The Tags tab: a search field, a field for a new tag with its add button, and an outline of
/// the tags; an expanded tag shows its elements and, for the user's own tags, a row for adding
/// one. Every edit goes to the interaction service, whose fresh rows come back through `update`;
/// after each update exactly the tags whose open flag is set are expanded.
///
/// It registers as the service's tag delegate when made (receiving the rows at once) and
/// unregisters when destroyed, while it is still the delegate. `service` (may be null: then the
/// gestures do nothing) and `mainQueue` are borrowed and must outlive the panel. Main thread.
class TagsViewController final : public QWidget,
                                 public TagServiceDelegate,
                                 public TagCellDelegate,
                                 public TaggedElementCellDelegate,
                                 public NewTaggedElementCellDelegate {
    Q_OBJECT

public:
    TagsViewController(InteractionService* service, MainQueue& mainQueue,
                       QWidget* parent = nullptr);
    ~TagsViewController() override;

    // TagServiceDelegate.
    void update(const std::vector<TagCellViewModel>& tagsViewModel) override;
    // TagCellDelegate.
    void toggleVisibility(const TagCellViewModel& row, bool visible) override;
    void deleteTag(const TagCellViewModel& row, bool restoreVisible) override;
    void renameTag(const TagCellViewModel& row, const std::string& to) override;
    // TaggedElementCellDelegate.
    void renameElement(const TaggedElementCellViewModel& row, const std::string& to) override;
    void deleteElement(const TaggedElementCellViewModel& row) override;
    // NewTaggedElementCellDelegate.
    void addElement(const std::string& name, const NewTaggedElementCellViewModel& row) override;

    const std::vector<TagCellViewModel>& tagsViewModel() const { return m_tagsViewModel; }
    QLineEdit& searchField() { return *m_searchField; }
    NewNameBar& newTagBar() { return *m_newTagBar; }
    CellOutlineView& outlineView() { return *m_outlineView; }

private:
    QWidget* makeCell(int row, int child);

    InteractionService* m_service;
    MainQueue& m_mainQueue;
    QLineEdit* m_searchField;
    NewNameBar* m_newTagBar;
    CellOutlineView* m_outlineView;
    std::vector<TagCellViewModel> m_tagsViewModel;
};

} // namespace pelidor
