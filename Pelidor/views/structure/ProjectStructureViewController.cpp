/*
 * Shows an outline as a tree under a search field and passes selections between the tree and the
 * interaction service. An outline comes in through `update`, goes into the model, and its
 * highlighted elements become the tree's selection. A selection made by the user goes the other
 * way, from the selection model through `selectionChanged` to the service. One flag, raised while
 * `update` works, separates the two paths, so that a selection set by the program is not sent back
 * as if the user had made it.
 */
#include "views/structure/ProjectStructureViewController.h"

#include "support/Localization.h"
#include "views/structure/OutlineCell.h"
#include "views/structure/OutlineItemModel.h"
#include "views/style/ColorProvider.h"
#include "workflow/interaction/InteractionService.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace pelidor {

namespace {

// The highlighted elements below `element`: its highlighted children in order, then those below
// each child in turn.
void collectHighlightedBelow(const OutlineElement& element,
                             std::vector<const OutlineElement*>& found) {
    // Two passes put siblings ahead of descendants: with A and B highlighted, and A1 below A as
    // well, the result is A, B, A1. The order matters because `updateSelection` scrolls to the
    // first entry that has a row.
    for (const auto& child : element.children)
        if (child->highlighted)
            found.push_back(child.get());
    for (const auto& child : element.children)
        collectHighlightedBelow(*child, found);
}

// The rows from the top down to `index`: ordering these orders indexes as the outline shows them.
std::vector<int> rowPath(QModelIndex index) {
    // The third child of the first top-level row gives {0, 2}. Vectors compare element by element
    // and a prefix is smaller, so that row sorts after its parent {0} and before the next
    // top-level row {1}.
    std::vector<int> path;
    for (; index.isValid(); index = index.parent())
        path.push_back(index.row());
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

ProjectStructureViewController::ProjectStructureViewController(
    std::shared_ptr<InteractionService> service, ColorProvider& colorProvider, QWidget* parent)
    : QWidget(parent)
    , m_service(std::move(service))
    , m_colorProvider(colorProvider)
    , m_searchField(new QLineEdit(this))
    , m_outlineView(new QTreeView(this))
    , m_model(new OutlineItemModel(this))
    , m_cell(new OutlineCell(colorProvider, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    m_searchField->setPlaceholderText(trText("project_structure_search_placeholder"));
    m_searchField->setClearButtonEnabled(true);
    layout->addWidget(m_searchField);
    layout->addWidget(m_outlineView, 1);

    m_outlineView->setModel(m_model);
    m_outlineView->setItemDelegate(m_cell);
    m_outlineView->setHeaderHidden(true);
    m_outlineView->setIndentation(8);
    m_outlineView->setUniformRowHeights(true);
    m_outlineView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_outlineView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_outlineView->header()->setStretchLastSection(true);
    // `setModel` gives the view a new selection model, so this connection must come after it.
    connect(m_outlineView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ProjectStructureViewController::selectionChanged);
    connect(m_searchField, &QLineEdit::textChanged, this,
            &ProjectStructureViewController::updateSearchInProjectStructure);

    m_colorRegistration.emplace(m_colorProvider, *this);
    // This comes last because the service answers with the outline at once: `update` then needs
    // the model, the view and the connections in place.
    if (m_service)
        m_service->setProjectStructureServiceDelegate(this);
}

ProjectStructureViewController::~ProjectStructureViewController() {
    // Another panel may have become the delegate in the meantime; clearing without this check
    // would cut that one off from its updates.
    if (m_service && m_service->projectStructureServiceDelegate() == this)
        m_service->setProjectStructureServiceDelegate(nullptr);
}

void ProjectStructureViewController::update(
    const std::shared_ptr<OutlineViewModel>& outlineViewModel) {
    m_outlineViewModel = outlineViewModel;
    // Raised before the model changes, so that selection changes caused by `setOutline` are held
    // back as well as those from `updateSelection`.
    m_selectionChangedByViewModelUpdate = true;
    m_model->setOutline(outlineViewModel);
    std::vector<const OutlineElement*> highlighted;
    if (outlineViewModel) {
        for (const auto& element : outlineViewModel->elements)
            if (element->highlighted)
                highlighted.push_back(element.get());
        for (const auto& element : outlineViewModel->elements)
            collectHighlightedBelow(*element, highlighted);
    }
    updateSelection(highlighted, true);
    m_selectionChangedByViewModelUpdate = false;
}

void ProjectStructureViewController::updateSelection(
    const std::vector<const OutlineElement*>& elements, bool byExtendingSelection) {
    QItemSelection selection;
    QModelIndex first;
    for (const OutlineElement* element : elements) {
        const QModelIndex index = m_model->indexOf(*element);
        // An element without a row in the shown outline is passed over; the others are still
        // selected.
        if (!index.isValid())
            continue;
        // Collapsed ancestors open from the top down; the element's own children stay as they are.
        std::vector<QModelIndex> chain;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            chain.push_back(up);
        // The chain was gathered from the nearest parent upwards, so the reverse walk begins at
        // the top-level row.
        for (auto ancestor = chain.rbegin(); ancestor != chain.rend(); ++ancestor)
            if (!m_outlineView->isExpanded(*ancestor))
                m_outlineView->expand(*ancestor);
        selection.select(index, index);
        if (!first.isValid())
            first = index;
    }
    // `Rows` widens each index to its whole row, which `selectedIdentifiers` relies on:
    // `selectedRows` reports only rows selected in full.
    auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    if (!byExtendingSelection)
        flags |= QItemSelectionModel::Clear;
    // When replacing, an empty selection must still be applied, since its `Clear` flag drops the
    // old rows. When extending, it would change nothing.
    if (!selection.isEmpty() || !byExtendingSelection)
        m_outlineView->selectionModel()->select(selection, flags);
    const QModelIndex target = first.isValid() ? first : m_model->index(0, 0);
    if (target.isValid())
        m_outlineView->scrollTo(target);
}

void ProjectStructureViewController::colorsChanged() {
    // An item view draws its rows on the viewport, so the repaint is requested there. It is only
    // scheduled, which lets the provider finish telling its observers before the rows are drawn.
    m_outlineView->viewport()->update();
}

void ProjectStructureViewController::updateSearchInProjectStructure() {
    // Runs on each change of the text; emptying the field sends an empty string.
    if (m_service)
        m_service->searchOutline(m_searchField->text().toStdString());
}

QModelIndex ProjectStructureViewController::indexOf(const OutlineElement& element) const {
    return m_model->indexOf(element);
}

std::vector<NodeIdentifier> ProjectStructureViewController::selectedIdentifiers() const {
    QModelIndexList rows = m_outlineView->selectionModel()->selectedRows();
    // `selectedRows` does not promise the outline's order, so each element is paired with its row
    // path for sorting. Rows {1} and {0, 2}, given in that order, come out as {0, 2}, {1}.
    std::vector<std::pair<std::vector<int>, const OutlineElement*>> ordered;
    ordered.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& row : rows)
        if (const OutlineElement* element = OutlineItemModel::element(row))
            ordered.emplace_back(rowPath(row), element);
    // Comparing the paths is enough: two different rows never share one, so the pointers need no
    // part in the order.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NodeIdentifier> ids;
    ids.reserve(ordered.size());
    for (const auto& [path, element] : ordered)
        ids.push_back(NodeIdentifier{element->path()});
    return ids;
}

void ProjectStructureViewController::selectionChanged() {
    // Without the flag, showing a highlighted outline would call `selectNodes` with the selection
    // the service had just supplied.
    if (m_selectionChangedByViewModelUpdate || !m_service)
        return;
    // The whole selection is sent, not just the rows that changed, so deselecting the last row
    // sends an empty list.
    m_service->selectNodes(selectedIdentifiers());
}

} // namespace pelidor
