/*
 * Shows the service's tags in an outline and turns gestures into service calls. Rows arrive
 * through `update`, which stores them and reloads the outline; `makeCell` then builds cells from
 * the stored rows by index. The cells call back through the delegate methods, which pass names on
 * to the service and leave the stored rows untouched. What is shown therefore changes when the
 * service sends the next update.
 */
#include "views/tags/TagsViewController.h"

#include "views/tags/NewTaggedElementCell.h"
#include "views/tags/TagCell.h"
#include "views/tags/TaggedElementCell.h"
#include "views/widgets/CellOutlineView.h"
#include "views/widgets/EditableNSTextField.h"
#include "views/widgets/NewNameBar.h"
#include "views/widgets/ViewLocalization.h"
#include "workflow/interaction/InteractionService.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace pelidor {

namespace {

// The service takes a tag's elements by name when it shows, hides or deletes the tag.
std::vector<std::string> elementNames(const TagCellViewModel& row) {
    std::vector<std::string> names;
    names.reserve(row.elements.size());
    for (const auto& element : row.elements)
        names.push_back(element.name);
    return names;
}

// Has to agree with `makeCell`: three elements and an add row give 4, with the add row as child 3;
// without an add row the count is 3.
int childCount(const TagCellViewModel& row) {
    return static_cast<int>(row.elements.size()) + (row.newElementViewModel ? 1 : 0);
}

} // namespace

TagsViewController::TagsViewController(InteractionService* service, MainQueue& mainQueue,
                                       QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_mainQueue(mainQueue)
    , m_searchField(new QLineEdit(this))
    , m_newTagBar(new NewNameBar(this))
    , m_outlineView(new CellOutlineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_searchField);
    layout->addWidget(m_newTagBar);
    layout->addWidget(m_outlineView, 1);
    m_searchField->setClearButtonEnabled(true);
    setLocalizedPlaceholder(*m_searchField, "tags_tab_search_placeholder");
    setLocalizedPlaceholder(m_newTagBar->textField(), "tags_tab_new_tag_placeholder");
    m_outlineView->setCellFactory([this](int row, int child) { return makeCell(row, child); });

    // This signal also fires when the clear button empties the field, so the service then receives
    // an empty search text.
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_service)
            m_service->searchTags(text.toStdString());
    });
    connect(m_newTagBar, &NewNameBar::added, this, [this](const QString& text) {
        if (m_service)
            m_service->addTag(text.toStdString());
    });
    // The outline reports an index while the service wants a tag name, so the index is looked up
    // in the stored rows; one past their end is ignored. Both connections below copy this lambda,
    // so it may go out of scope with the constructor.
    auto setOpen = [this](int row, bool open) {
        if (m_service && row < static_cast<int>(m_tagsViewModel.size()))
            m_service->setTagOpen(m_tagsViewModel[static_cast<std::size_t>(row)].name, open);
    };
    connect(m_outlineView, &CellOutlineView::rowExpanded, this,
            [setOpen](int row) { setOpen(row, true); });
    connect(m_outlineView, &CellOutlineView::rowCollapsed, this,
            [setOpen](int row) { setOpen(row, false); });

    // Last: registering hands over the rows at once.
    if (m_service)
        m_service->setTagServiceDelegate(this);
}

TagsViewController::~TagsViewController() {
    // Another delegate may have registered since; clearing without this check would cut that one
    // off.
    if (m_service && m_service->tagServiceDelegate() == this)
        m_service->setTagServiceDelegate(nullptr);
}

void TagsViewController::update(const std::vector<TagCellViewModel>& tagsViewModel) {
    // Stored before the reload, because `makeCell` reads the cells' contents from here.
    m_tagsViewModel = tagsViewModel;
    std::vector<int> counts;
    counts.reserve(m_tagsViewModel.size());
    for (const auto& row : m_tagsViewModel)
        counts.push_back(childCount(row));
    m_outlineView->reload(counts);
    // The reload leaves every row collapsed; the open flags say which to expand again.
    for (std::size_t row = 0; row < tagsViewModel.size(); ++row) {
        if (tagsViewModel[row].open)
            m_outlineView->expandRow(static_cast<int>(row));
    }
}

// A negative `child` means the tag's own row. With two elements, children 0 and 1 are the elements
// and 2 is the add row, if the tag has one. Cells are returned without a parent, so the caller has
// to take ownership.
QWidget* TagsViewController::makeCell(int row, int child) {
    if (row < 0 || row >= static_cast<int>(m_tagsViewModel.size()))
        return nullptr;
    const TagCellViewModel& tag = m_tagsViewModel[static_cast<std::size_t>(row)];
    if (child < 0) {
        auto* cell = new TagCell;
        cell->setDelegate(this);
        cell->configure(tag);
        return cell;
    }
    if (child < static_cast<int>(tag.elements.size())) {
        auto* cell = new TaggedElementCell;
        cell->setDelegate(this);
        cell->configure(tag.elements[static_cast<std::size_t>(child)]);
        return cell;
    }
    if (!tag.newElementViewModel)
        return nullptr;
    // This cell needs the queue because `configure` may schedule a delayed focus step on it.
    auto* cell = new NewTaggedElementCell(m_mainQueue);
    cell->setDelegate(this);
    cell->configure(*tag.newElementViewModel);
    return cell;
}

// `visible` is the state wanted, not the present one: the cell sends false when its button is at
// full alpha and true when it is dimmed.
void TagsViewController::toggleVisibility(const TagCellViewModel& row, bool visible) {
    if (m_service)
        m_service->setTagVisible(row.name, elementNames(row), visible);
}

void TagsViewController::deleteTag(const TagCellViewModel& row, bool restoreVisible) {
    if (m_service)
        m_service->deleteTag(row.name, elementNames(row), restoreVisible);
}

void TagsViewController::renameTag(const TagCellViewModel& row, const std::string& to) {
    if (m_service)
        m_service->renameTag(row.name, to);
}

// `to` can equal the current name, since the element cell also reports unchanged edits; it is
// passed on without a check. The tag name goes along to say which tag's element is meant.
void TagsViewController::renameElement(const TaggedElementCellViewModel& row,
                                       const std::string& to) {
    if (m_service)
        m_service->renameTaggedElement(row.name, to, row.tagName);
}

// Sends a list of one. Unlike a tag's cell, which asks for its elements to come back shown, this
// passes on the tag's visibility as recorded in the row.
void TagsViewController::deleteElement(const TaggedElementCellViewModel& row) {
    if (m_service)
        m_service->deleteTaggedElements({row.name}, row.tagName, row.isTagVisible);
}

// The new element is sent with its tag's visibility from the row, as a list of one.
void TagsViewController::addElement(const std::string& name,
                                    const NewTaggedElementCellViewModel& row) {
    if (m_service)
        m_service->addTaggedElements({name}, row.tagName, row.isTagVisible);
}

} // namespace pelidor
