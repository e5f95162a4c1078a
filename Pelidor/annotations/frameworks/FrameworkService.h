#pragma once

#include "annotations/frameworks/FrameworkCellViewModel.h"
#include "annotations/frameworks/FrameworkServiceDelegate.h"

#include "content/Framework.h"

#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// Edits the frameworks of one document and hands the rows of the frameworks panel to its
/// delegate after every change. Keeps two rules: the list is sorted by name after every
/// insertion, and an entity belongs to at most one framework. Names compare exactly
/// (canonical equivalence, case-sensitive). Refusals are results, not errors. No lock: one
/// thread at a time; the delegate is reached on the main thread (`notifyDelegate`).
class FrameworkService {
public:
    virtual ~FrameworkService() = default;

    /// The non-owning delegate, or null; it must outlive its registration. Setting it hands it
    /// the current rows (`notifyDelegate`).
    virtual void setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) = 0;
    virtual FrameworkServiceDelegate* frameworkServiceDelegate() const = 0;

    /// One row per framework, in the given order.
    virtual std::vector<FrameworkCellViewModel>
    frameworkCellViewModels(const std::vector<FrameworkPtr>& frameworks) const = 0;
    /// Appends `framework` (its name unchecked: callers make sure it is free), sorts the list
    /// and notifies.
    virtual void add(FrameworkPtr framework) = 0;
    /// Builds the rows of all frameworks on the calling thread and hands them to the delegate:
    /// directly on the main thread, otherwise from a task on the main queue, which reads the
    /// delegate when it runs. Nothing without a delegate.
    virtual void notifyDelegate() = 0;
    /// The names of the frameworks that list every one of `entityNames`, in no defined order;
    /// nothing for no names.
    virtual std::vector<std::string>
    frameworkNames(const std::vector<std::string>& entityNames) const = 0;
    /// An absent or empty text notifies. Otherwise hands the delegate, on the calling thread,
    /// the rows of the frameworks (in list order, with all their entities) whose name or one of
    /// whose entity names contains the text, ignoring case.
    virtual void searchFrameworks(const std::optional<std::string>& searchText) = 0;
    /// Adds `entity` to the first framework named `framework` and notifies; false, changing
    /// nothing, when some framework lists the entity already or none has that name.
    virtual bool addEntity(const std::string& entity, const std::string& framework) = 0;
    /// Removes every occurrence of `entity` from the first framework named `framework`, gives
    /// that framework the focus and notifies; true when something was removed. An unknown
    /// framework changes nothing and notifies nobody.
    virtual bool removeEntity(const std::string& entity, const std::string& framework) = 0;
    /// Renames the first framework named `from` and notifies; false (still notifying, to restore
    /// the panel's title) when `to` is taken, `from` included, or no framework is named `from`.
    virtual bool renameFramework(const std::string& from, const std::string& to) = 0;
    /// Removes every framework of that name and notifies, also when none was removed.
    virtual void removeFramework(const std::string& name) = 0;
    /// Expands or collapses the first framework of that name and gives it the focus, also when
    /// none has it; notifies nobody.
    virtual void setFrameworkOpen(bool open, const std::string& name) = 0;
};

} // namespace pelidor
