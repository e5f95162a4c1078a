#pragma once

#include "metrics/records/SelectedInformationViewModel.h"
#include "views/style/ColorChangeReacting.h"
#include "views/style/ColorThemeRegistration.h"
#include "workflow/interaction/InformationServiceDelegate.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace pelidor {

class ColorProvider;
class InformationPanelHeaderViewController;
class InformationPanelTagViewController;
class InteractionService;
class MainQueue;
class MetricRadarChartViewController;
class MetricSetViewController;

/// The right-hand panel of a document window: what is known about the presented nodes. Until
/// the first view model only a "no selection" text shows; each view model rebuilds a stack of
/// sections, top to bottom: the header (made once and kept), a new tag section, one radar chart
/// per chart set, one box per metric set that has metrics. An absent view model leaves the panel
/// as it is.
///
/// It registers as the service's information delegate when made (setting it shows nothing:
/// the service fills the panel at its next refresh) and unregisters when destroyed, while it is
/// still the delegate. The service is held; `colorProvider` and `mainQueue` are borrowed and
/// must outlive the panel. Main thread.
class InformationPanelViewController final : public QWidget,
                                             public InformationServiceDelegate,
                                             public ColorChangeReacting {
    Q_OBJECT

public:
    InformationPanelViewController(std::shared_ptr<InteractionService> service,
                                   ColorProvider& colorProvider, MainQueue& mainQueue,
                                   QWidget* parent = nullptr);
    ~InformationPanelViewController() override;

    /// Rebuilds the panel on colour changes from now on (until it is destroyed); called once by
    /// the main window after making the panel.
    void observeColorChanges();

    // InformationServiceDelegate: stores the view model and rebuilds the panel.
    void update(const SelectedInformationViewModel& viewModel) override;
    /// Stores the view model and rebuilds the panel; none: the panel keeps what it shows.
    void update(const std::optional<SelectedInformationViewModel>& viewModel);
    // ColorChangeReacting: the panel is rebuilt from the stored view model.
    void colorsChanged() override;

    const std::optional<SelectedInformationViewModel>& viewModel() const { return m_viewModel; }
    QLabel& noSelectionLabel() { return *m_noSelectionLabel; }
    /// The scroll area that holds the stack of sections.
    QScrollArea& stackView() { return *m_stackView; }
    /// Null before the first view model.
    InformationPanelHeaderViewController* headerViewController() const { return m_header; }
    /// The sections now in the stack, top to bottom (the header first).
    const std::vector<QWidget*>& sections() const { return m_sections; }
    InformationPanelTagViewController* tagSection() const { return m_tagSection; }
    const std::vector<MetricRadarChartViewController*>& radarCharts() const {
        return m_radarCharts;
    }
    const std::vector<MetricSetViewController*>& metricBoxes() const { return m_metricBoxes; }

private:
    void rebuild();
    void removeSections();

    std::shared_ptr<InteractionService> m_service;
    ColorProvider& m_colorProvider;
    MainQueue& m_mainQueue;
    std::optional<SelectedInformationViewModel> m_viewModel;
    QLabel* m_noSelectionLabel;
    QScrollArea* m_stackView;
    QVBoxLayout* m_stackLayout;
    InformationPanelHeaderViewController* m_header = nullptr;
    std::vector<QWidget*> m_sections;
    InformationPanelTagViewController* m_tagSection = nullptr;
    std::vector<MetricRadarChartViewController*> m_radarCharts;
    std::vector<MetricSetViewController*> m_metricBoxes;
    std::optional<ColorThemeRegistration> m_colorRegistration;
};

} // namespace pelidor
