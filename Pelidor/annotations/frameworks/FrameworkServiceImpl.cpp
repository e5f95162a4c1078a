/*
 * Keeps the frameworks of one document's content and hands them to a single delegate as panel
 * rows. An edit looks its entry up by name; adding an entity or renaming takes the entry out and
 * puts it back through `add`, so the list is sorted again before the delegate hears of it.
 * Notifications build fresh rows on the calling thread and deliver them on the main thread, while
 * search results go straight to the delegate. The name edited last decides which row takes the
 * focus, so it has to be set before the notification that should show it.
 */
#include "annotations/frameworks/FrameworkServiceImpl.h"

#include "annotations/tags/NameLists.h"
#include "support/Localization.h"

#include <ordalis/support/CanonicalString.h>

#include <QString>

#include <algorithm>
#include <utility>

namespace pelidor {

namespace {

// Both sides of a search comparison go through this, so that canonical form and letter case make
// no difference to a match.
QString folded(const std::string& text) {
    return QString::fromStdString(ordalis::canonicalForm(text)).toLower();
}

bool equalNames(const std::string& a, const std::string& b) {
    return ordalis::canonicalEquals(a, b);
}

} // namespace

// `m_self` holds a pointer to this object in a cell that only the service owns. Queued tasks keep
// a weak reference to the cell, which expires with the service.
FrameworkServiceImpl::FrameworkServiceImpl(std::shared_ptr<AnalysisContent> content,
                                           MainQueue& mainQueue)
    : m_content(std::move(content))
    , m_mainQueue(mainQueue)
    , m_self(std::make_shared<FrameworkServiceImpl*>(this)) {}

void FrameworkServiceImpl::setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) {
    m_delegate = delegate;
    // The new delegate gets the current rows without waiting for an edit. Null is accepted here,
    // since every call to the delegate is guarded.
    notifyDelegate();
}

FrameworkServiceDelegate* FrameworkServiceImpl::frameworkServiceDelegate() const {
    return m_delegate;
}

std::vector<FrameworkCellViewModel>
FrameworkServiceImpl::frameworkCellViewModels(const std::vector<FrameworkPtr>& frameworks) const {
    std::vector<FrameworkCellViewModel> rows;
    rows.reserve(frameworks.size());
    for (const FrameworkPtr& framework : frameworks) {
        FrameworkCellViewModel row;
        row.name = framework->name;
        row.open = framework->isOpen;
        for (const std::string& entity : framework->entityNames)
            row.entities.push_back({entity, framework->name, true, true});
        // With no name edited so far the optional is empty and no row takes the focus.
        const bool focused = m_currentlyEditingFrameworkName &&
                             equalNames(*m_currentlyEditingFrameworkName, framework->name);
        row.newElementViewModel = NewFrameworkEntityCellViewModel{
            tr("frameworks_tab_add_element_placeholder", framework->name), framework->name, true,
            focused};
        rows.push_back(std::move(row));
    }
    return rows;
}

void FrameworkServiceImpl::add(FrameworkPtr framework) {
    m_content->frameworks.push_back(std::move(framework));
    // The sort is stable, so a framework that compares equal to others lands behind them. It
    // dereferences the entries, so `framework` must not be null.
    std::stable_sort(m_content->frameworks.begin(), m_content->frameworks.end(),
                     [](const FrameworkPtr& a, const FrameworkPtr& b) { return *a < *b; });
    notifyDelegate();
}

void FrameworkServiceImpl::notifyDelegate() {
    std::vector<FrameworkCellViewModel> rows = frameworkCellViewModels(m_content->frameworks);
    if (m_mainQueue.isMainThread()) {
        if (m_delegate)
            m_delegate->reloadFrameworks(rows);
        return;
    }
    // The task carries the rows as they were at the call, but looks up the delegate only when it
    // runs. A delegate replaced in between therefore gets them instead of the old one.
    m_mainQueue.async(
        [self = std::weak_ptr<FrameworkServiceImpl*>(m_self), rows = std::move(rows)] {
            const std::shared_ptr<FrameworkServiceImpl*> alive = self.lock();
            if (alive && (*alive)->m_delegate)
                (*alive)->m_delegate->reloadFrameworks(rows);
        });
}

std::vector<std::string>
FrameworkServiceImpl::frameworkNames(const std::vector<std::string>& entityNames) const {
    // The second accessor spells out a reference as its return type; without it the lambda would
    // return a copy of the entity list for each framework.
    return titlesHoldingAll(
        entityNames, m_content->frameworks, [](const Framework& f) { return f.name; },
        [](const Framework& f) -> const std::vector<std::string>& { return f.entityNames; });
}

void FrameworkServiceImpl::searchFrameworks(const std::optional<std::string>& searchText) {
    // No text or empty text ends the search and brings the full list back through the usual
    // notification.
    if (!searchText || searchText->empty()) {
        notifyDelegate();
        return;
    }
    const QString needle = folded(*searchText);
    std::vector<FrameworkPtr> kept;
    for (const FrameworkPtr& framework : m_content->frameworks) {
        // One matching entity is enough to keep the framework, and its row then lists all its
        // entities, not just the matching ones.
        const bool matches =
            folded(framework->name).contains(needle) ||
            std::any_of(framework->entityNames.begin(), framework->entityNames.end(),
                        [&](const std::string& entity) { return folded(entity).contains(needle); });
        if (matches)
            kept.push_back(framework);
    }
    if (m_delegate)
        m_delegate->reloadFrameworks(frameworkCellViewModels(kept));
}

bool FrameworkServiceImpl::addEntity(const std::string& entity, const std::string& framework) {
    // The check covers the whole list, not just the target, so an entity already held by one
    // framework cannot be added to another. A refusal sends no notification.
    const bool listed = std::any_of(m_content->frameworks.begin(), m_content->frameworks.end(),
                                    [&](const FrameworkPtr& candidate) {
                                        return containsName(candidate->entityNames, entity);
                                    });
    if (listed)
        return false;
    FrameworkPtr found = findFramework(framework);
    if (!found)
        return false;
    // The entry has to leave the list first, or `add` would list it twice. `found` keeps the
    // object alive meanwhile.
    removeEqual(*found);
    found->entityNames.push_back(entity);
    m_currentlyEditingFrameworkName = framework;
    add(std::move(found));
    return true;
}

bool FrameworkServiceImpl::removeEntity(const std::string& entity, const std::string& framework) {
    FrameworkPtr found = findFramework(framework);
    if (!found)
        return false;
    const std::size_t removed = std::erase_if(
        found->entityNames, [&](const std::string& name) { return equalNames(name, entity); });
    // The focus moves and the rows are sent even when no entity matched; only the return value
    // tells the difference.
    m_currentlyEditingFrameworkName = framework;
    notifyDelegate();
    return removed > 0;
}

bool FrameworkServiceImpl::renameFramework(const std::string& from, const std::string& to) {
    FrameworkPtr found = findFramework(from);
    // A new name equal to any listed one is refused, including the framework's own. The
    // notification puts the unchanged name back in front of the delegate.
    if (findFramework(to) || !found) {
        notifyDelegate();
        return false;
    }
    removeEqual(*found);
    found->name = to;
    m_currentlyEditingFrameworkName = to;
    add(std::move(found));
    return true;
}

void FrameworkServiceImpl::removeFramework(const std::string& name) {
    std::erase_if(m_content->frameworks,
                  [&](const FrameworkPtr& framework) { return equalNames(framework->name, name); });
    notifyDelegate();
}

// Sends no notification: the new open state and focus reach the delegate with the next one. The
// focus name is stored even when no framework has it.
void FrameworkServiceImpl::setFrameworkOpen(bool open, const std::string& name) {
    if (FrameworkPtr found = findFramework(name))
        found->isOpen = open;
    m_currentlyEditingFrameworkName = name;
}

// Returns the first match in list order, or null. The shared pointer lets callers take the entry
// out of the list and still change it.
FrameworkPtr FrameworkServiceImpl::findFramework(const std::string& name) const {
    for (const FrameworkPtr& framework : m_content->frameworks) {
        if (equalNames(framework->name, name))
            return framework;
    }
    return nullptr;
}

void FrameworkServiceImpl::removeEqual(const Framework& framework) {
    // A copy: `framework` itself is one of the list's entries.
    const Framework target = framework;
    std::erase_if(m_content->frameworks,
                  [&](const FrameworkPtr& candidate) { return *candidate == target; });
}

} // namespace pelidor
