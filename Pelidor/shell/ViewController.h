#pragma once

#include "views/navigation/HeaderViewController.h"
#include "views/navigation/HeaderViewModel.h"
#include "views/navigation/NewNavigationPanelViewController.h"
#include "views/navigation/PanelControlDelegate.h"
#include "views/navigation/UpdateAnalysisDelegate.h"
#include "views/sheets/AnalysisErrorViewController.h"
#include "views/sheets/AnalysisErrorViewDelegate.h"
#include "views/sheets/LoadingViewController.h"
#include "workflow/document/DocumentViewController.h"
#include "workflow/run/AnalysisErrorViewModel.h"
#include "workflow/run/LoadingStep.h"

#include <ordalis/support/Subject.h>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QDialog;
class QPushButton;
class QSplitter;
class QVariantAnimation;

namespace pelidor {

class AnalysisContent;
class AppFactory;
class CanvasPanelViewController;
class ColorProviderImpl;
class EmailService;
class HistoryService;
class InformationPanelViewController;
class InteractionService;
class MainQueue;

/// The main window of one document: the header above the navigation panel, the canvas and the
/// information panel. It shows a stored graph or starts the content's analysis when it is first
/// shown, follows the run's steps with the loading and error sheets (window-modal dialogs),
/// shows and hides the side panels and exports the drawn graph as JPEG. Main thread only.
class ViewController final : public QMainWindow,
                             public DocumentViewController,
                             public AnalysisErrorViewDelegate,
                             public PanelControlDelegate,
                             public UpdateAnalysisDelegate {
    Q_OBJECT

public:
    /// What a window uses beyond its document. The borrowed objects outlive every window.
    struct Environment {
        const AppFactory* sheets = nullptr;
        EmailService* emailService = nullptr;
        MainQueue* mainQueue = nullptr;
        /// Whether something exists at a path (a project is a folder on Linux).
        std::function<bool(const std::string&)> fileExists;
        /// The file an export goes to, with the proposed name; empty when cancelled.
        std::function<QString(QWidget* parent, const QString& proposedName)> chooseExportFile;
        /// Tells the user something went wrong; does not wait for an answer.
        std::function<void(QWidget* parent, const QString& title, const QString& text)> warn;
        /// The content's one history service, for the navigation panel; without it the window
        /// makes one of its own.
        std::function<std::shared_ptr<HistoryService>(const std::shared_ptr<AnalysisContent>&)>
            historyService;
        /// How long showing or hiding a side panel takes.
        double panelAnimationSeconds = 0.75;
    };

    /// The name proposed for an export.
    static constexpr const char* exportFileName = "DependencyGraph.jpg";
    /// The width of a shown side panel.
    static constexpr int sidePanelWidth = 300;

    /// `service` is required; `content` is the document's (held weakly).
    ViewController(std::weak_ptr<AnalysisContent> content,
                   std::shared_ptr<InteractionService> service, Environment environment,
                   QWidget* parent = nullptr);
    ~ViewController() override;

    /// The header's name: the target, or else the project file's name without its extension;
    /// empty without content.
    static QString projectName(const AnalysisContent* content);
    /// The header's name and the content's project path.
    HeaderViewModel headerViewModel() const;

    /// Starts the content's run: the demo without a sheet; a project that exists with the
    /// loading sheet; a missing project shows the failed sheet and starts nothing; an empty
    /// target starts nothing and shows no sheet. Nothing while a run is in progress.
    void startAnalysis();
    /// One progress step of the run.
    void handle(const LoadingStep& step);
    /// Replaces a loading sheet by the error sheet of `model`.
    void showErrorSheet(const AnalysisErrorViewModel& model);
    void continueAnalysis() override;
    void cancelAnalysis() override;

    /// Shows or hides a side panel, moving its divider to 300 points from its edge or to the
    /// edge; the header's segments stay as they are for 1 s afterwards.
    void setNavigationPanelVisible(bool visible) override;
    void setInformationPanelVisible(bool visible) override;
    /// The header's update button: `startAnalysis`.
    void updateAnalysis() override;
    /// The window's commands for the navigation panel's tabs.
    void showNavigationTab(NewNavigationPanelViewController::Tab tab);
    /// After the user moved divider `dividerIndex` (0: navigation, 1: information): the
    /// header's segment follows whether the panel has any width.
    void updatePanelSegments(int dividerIndex);

    /// Asks for a file and writes the drawn graph there as JPEG; tells the user when it could
    /// not be written, and when the image had to be drawn scaled down.
    void exportGraph();

    /// Whether a run of this window is in progress (from its start to its finished or error
    /// step).
    bool runInProgress() const { return m_runInProgress; }

    InteractionService& service() { return *m_service; }
    const std::weak_ptr<AnalysisContent>& content() const { return m_content; }
    ColorProviderImpl& colorProvider() { return *m_colorProvider; }
    QSplitter& panelsSplitView() { return *m_panelsSplitView; }
    CanvasPanelViewController& canvasPanel() { return *m_canvasPanel; }
    HeaderViewController& headerViewController() { return *m_headerViewController; }
    QPushButton& updateButton() { return m_headerViewController->updateAnalysisButton(); }
    NewNavigationPanelViewController& navigationPanel() { return *m_navigationPanel; }
    InformationPanelViewController& informationPanel() { return *m_informationPanel; }
    LoadingViewController* loadingViewController() const { return m_loadingViewController; }
    AnalysisErrorViewController* errorViewController() const { return m_errorViewController; }
    /// The positions of the two dividers of the panels.
    int dividerPosition(int dividerIndex) const;

    /// Asked when the user closes the window; false keeps it open. By default it closes.
    void setCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// A new palette may mean a new appearance: the colour provider follows it.
    void changeEvent(QEvent* event) override;

private:
    void buildPanels();
    /// What the window does when first shown: a stored graph resumes, else the run starts.
    void appear();
    void presentLoadingSheet(const LoadingStep& step);
    void dismissLoadingSheet();
    void dismissErrorSheet();
    void setRunInProgress(bool inProgress);
    void markPanelResizing();
    void animateDivider(int dividerIndex, int position, bool visible);
    QDialog* presentSheet(QWidget* sheet, bool userMayDismiss);

    std::weak_ptr<AnalysisContent> m_content;
    std::shared_ptr<InteractionService> m_service;
    Environment m_environment;
    std::unique_ptr<ColorProviderImpl> m_colorProvider;
    ordalis::Subscription m_loadingSteps;
    QSplitter* m_headerBodySplitView = nullptr;
    QSplitter* m_panelsSplitView = nullptr;
    HeaderViewController* m_headerViewController = nullptr;
    NewNavigationPanelViewController* m_navigationPanel = nullptr;
    InformationPanelViewController* m_informationPanel = nullptr;
    CanvasPanelViewController* m_canvasPanel = nullptr;
    QPointer<QDialog> m_loadingSheet;
    QPointer<LoadingViewController> m_loadingViewController;
    QPointer<QDialog> m_errorSheet;
    QPointer<AnalysisErrorViewController> m_errorViewController;
    QPointer<QVariantAnimation> m_dividerAnimation;
    bool m_appeared = false;
    bool m_runInProgress = false;
    bool m_panelResizingButtonTriggered = false;
    /// Tells the delayed reset of the flag whether the window is still there.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::shared_ptr<int> m_resizeGeneration;
    std::function<bool()> m_closeHandler;
};

} // namespace pelidor
