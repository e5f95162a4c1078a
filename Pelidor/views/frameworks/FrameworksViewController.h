#pragma once

#include "annotations/frameworks/FrameworkCellViewModel.h"
#include "annotations/frameworks/FrameworkServiceDelegate.h"
#include "views/frameworks/FrameworkCellDelegate.h"
#include "views/frameworks/FrameworkEntityCellDelegate.h"
#include "views/frameworks/NewFrameworkEntityCellDelegate.h"

#include <QWidget>

#include <vector>

class QLineEdit;

namespace pelidor {

class CellOutlineView;
class InteractionService;
class MainQueue;
class NewNameBar;

/// The Frameworks tab: a search field, a field for a new framework with its add button, and an
/// outline of the frameworks; an expanded framework shows its entities and a row for adding
/// one. Every edit goes to the interaction service, whose fresh rows come back through
/// `reloadFrameworks`; after each reload exactly the open frameworks are expanded.
///
/// It registers as the service's framework delegate when made (receiving the rows at once) and
/// unregisters when destroyed, while it is still the delegate. `service` (may be null: then the
/// gestures do nothing) and `mainQueue` are borrowed and must outlive the panel. Main thread.
class FrameworksViewController final : public QWidget,
                                       public FrameworkServiceDelegate,
                                       public FrameworkCellDelegate,
                                       public FrameworkEntityCellDelegate,
                                       public NewFrameworkEntityCellDelegate {
    Q_OBJECT

public:
    FrameworksViewController(InteractionService* service, MainQueue& mainQueue,
                             QWidget* parent = nullptr);
    ~FrameworksViewController() override;

    // FrameworkServiceDelegate.
    void reloadFrameworks(const std::vector<FrameworkCellViewModel>& rows) override;
    // FrameworkCellDelegate.
    void renameFramework(const FrameworkCellViewModel& row, const std::string& to) override;
    void removeFramework(const FrameworkCellViewModel& row) override;
    // FrameworkEntityCellDelegate.
    void renameEntity(const FrameworkEntityCellViewModel& row, const std::string& to) override;
    void removeEntity(const FrameworkEntityCellViewModel& row) override;
    // NewFrameworkEntityCellDelegate.
    void addEntity(const std::string& name, const NewFrameworkEntityCellViewModel& row) override;

    const std::vector<FrameworkCellViewModel>& frameworks() const { return m_frameworks; }
    QLineEdit& searchField() { return *m_searchField; }
    NewNameBar& newFrameworkBar() { return *m_newFrameworkBar; }
    CellOutlineView& outlineView() { return *m_outlineView; }

private:
    QWidget* makeCell(int row, int child);

    InteractionService* m_service;
    MainQueue& m_mainQueue;
    QLineEdit* m_searchField;
    NewNameBar* m_newFrameworkBar;
    CellOutlineView* m_outlineView;
    std::vector<FrameworkCellViewModel> m_frameworks;
};

} // namespace pelidor
