#pragma once

#include "views/style/ColorChangeReacting.h"
#include "views/style/ColorThemeRegistration.h"
#include "workflow/interaction/ProjectStructureServiceDelegate.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QItemSelection;
class QLineEdit;
class QModelIndex;
class QTreeView;

namespace pelidor {

class ColorProvider;
class InteractionService;
class OutlineCell;
class OutlineElement;
class OutlineItemModel;

/// The project-structure tab: a search field over an outline of the project's modules, groups,
/// files and entities (with the frameworks), each row a title behind a round badge in the layer
/// colour of its depth. It mirrors the graph's selection both ways: the rows the user selects go
/// to `selectNodes`; an outline whose elements are highlighted (a canvas selection) has those
/// rows selected, their collapsed ancestors expanded from the top, and the first scrolled into
/// view, without reporting that selection back.
///
/// It registers as the service's project-structure delegate when made (receiving the outline at
/// once) and unregisters when destroyed, while it is still the delegate; it observes the colour
/// provider's changes while it lives. The service is held; `colorProvider` is borrowed and must
/// outlive the panel. Main thread.
class ProjectStructureViewController final : public QWidget,
                                             public ProjectStructureServiceDelegate,
                                             public ColorChangeReacting {
    Q_OBJECT

public:
    ProjectStructureViewController(std::shared_ptr<InteractionService> service,
                                   ColorProvider& colorProvider, QWidget* parent = nullptr);
    ~ProjectStructureViewController() override;

    // ProjectStructureServiceDelegate: shows the outline (the same object again after its
    // highlights changed in place is shown anew) and selects its highlighted rows.
    void update(const std::shared_ptr<OutlineViewModel>& outlineViewModel) override;
    // ColorChangeReacting: the badges are drawn again in the new colours.
    void colorsChanged() override;

    /// The search field's action: the outline filtered by its text comes back through `update`.
    void updateSearchInProjectStructure();

    /// Selects the rows of `elements` (expanding collapsed ancestors from the top), extending
    /// the current selection when asked, and scrolls to the first of them (row 0 without any).
    void updateSelection(const std::vector<const OutlineElement*>& elements,
                         bool byExtendingSelection);

    const std::shared_ptr<OutlineViewModel>& outlineViewModel() const { return m_outlineViewModel; }
    /// The model index of an element of the shown outline; invalid for others.
    QModelIndex indexOf(const OutlineElement& element) const;
    /// The identifiers of the selected rows, in the outline's row order.
    std::vector<NodeIdentifier> selectedIdentifiers() const;

    QLineEdit& searchField() { return *m_searchField; }
    QTreeView& outlineView() { return *m_outlineView; }

private:
    void selectionChanged();

    std::shared_ptr<InteractionService> m_service;
    ColorProvider& m_colorProvider;
    std::shared_ptr<OutlineViewModel> m_outlineViewModel;
    QLineEdit* m_searchField;
    QTreeView* m_outlineView;
    OutlineItemModel* m_model;
    OutlineCell* m_cell;
    bool m_selectionChangedByViewModelUpdate = false;
    std::optional<ColorThemeRegistration> m_colorRegistration;
};

} // namespace pelidor
