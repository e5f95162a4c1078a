/*
 * Shows frameworks and their entities as a two-level outline and forwards searches and edits to
 * the service. The service delivers rows through reloadFrameworks, which copies them into
 * m_frameworks; makeCell builds the cells from that copy. The cells report back to this object as
 * their delegate, and it passes the request on by name. Requests leave m_frameworks untouched, so
 * the outline changes only with the next reload.
 */
#include "views/frameworks/FrameworksViewController.h"

#include "views/frameworks/FrameworkCell.h"
#include "views/frameworks/FrameworkEntityCell.h"
#include "views/frameworks/NewFrameworkEntityCell.h"
#include "views/widgets/CellOutlineView.h"
#include "views/widgets/EditableNSTextField.h"
#include "views/widgets/NewNameBar.h"
#include "views/widgets/ViewLocalization.h"
#include "workflow/interaction/InteractionService.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace pelidor {

FrameworksViewController::FrameworksViewController(InteractionService* service,
                                                   MainQueue& mainQueue, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_mainQueue(mainQueue)
    , m_searchField(new QLineEdit(this))
    , m_newFrameworkBar(new NewNameBar(this))
    , m_outlineView(new CellOutlineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_searchField);
    layout->addWidget(m_newFrameworkBar);
    layout->addWidget(m_outlineView, 1);
    m_searchField->setClearButtonEnabled(true);
    setLocalizedPlaceholder(*m_searchField, "frameworks_tab_search_placeholder");
    setLocalizedPlaceholder(m_newFrameworkBar->textField(),
                            "frameworks_tab_new_framework_placeholder");
    // Set before the service is registered below, because rows handed over during that call
    // already need the factory.
    m_outlineView->setCellFactory([this](int row, int child) { return makeCell(row, child); });

    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_service)
            m_service->searchFrameworks(text.toStdString());
    });
    connect(m_newFrameworkBar, &NewNameBar::added, this, [this](const QString& text) {
        if (m_service)
            m_service->addFramework(text.toStdString());
    });
    // The outline knows only row numbers, while the service wants the framework's name, so the
    // number is looked up in the current rows. A row past their end is ignored.
    auto setOpen = [this](int row, bool open) {
        if (m_service && row < static_cast<int>(m_frameworks.size()))
            m_service->setFrameworkOpen(m_frameworks[static_cast<std::size_t>(row)].name, open);
    };
    connect(m_outlineView, &CellOutlineView::rowExpanded, this,
            [setOpen](int row) { setOpen(row, true); });
    connect(m_outlineView, &CellOutlineView::rowCollapsed, this,
            [setOpen](int row) { setOpen(row, false); });

    // Last: registering hands over the rows at once.
    if (m_service)
        m_service->setFrameworkServiceDelegate(this);
}

FrameworksViewController::~FrameworksViewController() {
    // Unregisters only itself: if another delegate has taken the place since, that one stays.
    if (m_service && m_service->frameworkServiceDelegate() == this)
        m_service->setFrameworkServiceDelegate(nullptr);
}

void FrameworksViewController::reloadFrameworks(const std::vector<FrameworkCellViewModel>& rows) {
    // Stored before the outline reloads, since makeCell reads m_frameworks and not the argument.
    m_frameworks = rows;
    std::vector<int> counts;
    counts.reserve(m_frameworks.size());
    // Child counts must agree with makeCell: three entities and a new-element row make 4, with
    // children 0 to 2 the entities and child 3 the new-element row.
    for (const auto& row : m_frameworks)
        counts.push_back(static_cast<int>(row.entities.size()) + (row.newElementViewModel ? 1 : 0));
    m_outlineView->reload(counts);
    // The reload leaves every row collapsed; the open flags say which to expand again.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].open)
            m_outlineView->expandRow(static_cast<int>(row));
    }
}

// A negative child stands for the framework's own row. Cells are created without a parent, so the
// caller has to take them over; null means there is no such row.
QWidget* FrameworksViewController::makeCell(int row, int child) {
    if (row < 0 || row >= static_cast<int>(m_frameworks.size()))
        return nullptr;
    const FrameworkCellViewModel& framework = m_frameworks[static_cast<std::size_t>(row)];
    if (child < 0) {
        auto* cell = new FrameworkCell;
        cell->setDelegate(this);
        cell->configure(framework);
        return cell;
    }
    if (child < static_cast<int>(framework.entities.size())) {
        auto* cell = new FrameworkEntityCell;
        cell->setDelegate(this);
        cell->configure(framework.entities[static_cast<std::size_t>(child)]);
        return cell;
    }
    // Past the entities only the new-element row is left, and a framework without one has no cell
    // here.
    if (!framework.newElementViewModel)
        return nullptr;
    auto* cell = new NewFrameworkEntityCell(m_mainQueue);
    cell->setDelegate(this);
    cell->configure(*framework.newElementViewModel);
    return cell;
}

void FrameworksViewController::renameFramework(const FrameworkCellViewModel& row,
                                               const std::string& to) {
    // The row still carries the name it was configured with, which tells the service which
    // framework to rename.
    if (m_service)
        m_service->renameFramework(row.name, to);
}

void FrameworksViewController::removeFramework(const FrameworkCellViewModel& row) {
    if (!m_service)
        return;
    // The entity names go along with the request, taken from the row as it was last shown; a
    // framework without entities sends an empty list.
    std::vector<std::string> names;
    for (const auto& entity : row.entities)
        names.push_back(entity.entityName);
    m_service->removeFramework(row.name, names);
}

void FrameworksViewController::renameEntity(const FrameworkEntityCellViewModel& row,
                                            const std::string& to) {
    // The framework's name is sent too, so that an entity name used under several frameworks still
    // points to one entry.
    if (m_service)
        m_service->renameFrameworkEntity(row.entityName, to, row.frameworkName);
}

void FrameworksViewController::removeEntity(const FrameworkEntityCellViewModel& row) {
    if (m_service)
        m_service->removeFrameworkEntity(row.entityName, row.frameworkName);
}

void FrameworksViewController::addEntity(const std::string& name,
                                         const NewFrameworkEntityCellViewModel& row) {
    // The name comes from the input, the framework from the row it was entered in.
    if (m_service)
        m_service->addFrameworkEntity(name, row.frameworkName);
}

} // namespace pelidor
