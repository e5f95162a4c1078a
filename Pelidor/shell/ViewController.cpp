/*
 * Runs one document's window: it lays out the header and panels, then turns the service's progress
 * steps into sheets and button state. The first show event leads through appear to a resumed graph
 * or to startAnalysis; after that, handle receives the steps and updates, removes or replaces the
 * loading sheet. The run flag and the header's update button change together, so startAnalysis
 * cannot begin a second run. Panel commands and user drags move the same splitter, and a timed
 * flag keeps the drags from overriding a command's header segments. Export uses only what the
 * canvas panel draws.
 */
#include "shell/ViewController.h"

#include "shell/AppFactory.h"
#include "shell/WarningMessage.h"

#include "annotations/history/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "support/Localization.h"
#include "support/MainQueue.h"
#include "views/canvas/CanvasPanelViewController.h"
#include "views/graph/ExportImage.h"
#include "views/information/InformationPanelViewController.h"
#include "views/sheets/AnalysisErrorViewController.h"
#include "views/sheets/LoadingViewController.h"
#include "views/style/ColorProviderImpl.h"
#include "workflow/interaction/InteractionService.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QImageWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cassert>
#include <filesystem>

namespace pelidor {

namespace {

// The result seeds the colour provider's layer count for a stored graph. Null nodes are skipped
// and an empty graph gives 0; levels 1, 3 and 2 give 3.
std::int64_t deepestLevel(const GraphViewModel& graph) {
    std::int64_t deepest = 0;
    for (const auto& node : graph.nodesAsList) {
        if (node)
            deepest = std::max<std::int64_t>(deepest, node->hierarchyLevel);
    }
    return deepest;
}

} // namespace

/// A sheet of the window: a window-modal dialog that the program dismisses; the user may close
/// it too (Escape, the close button) only when `userMayDismiss`, which rejects it.
class SheetDialog final : public QDialog {
public:
    SheetDialog(bool userMayDismiss, QWidget* parent)
        : QDialog(parent, Qt::Sheet)
        , m_userMayDismiss(userMayDismiss) {}

    /// Closes the sheet without rejecting it.
    void dismiss() {
        // Set before accept(), because closing can pass through closeEvent and reject: the flag
        // lets the close through and keeps `rejected` from being emitted, which an error sheet
        // would take for a cancel.
        m_dismissing = true;
        accept();
    }
    void reject() override {
        if (m_userMayDismiss && !m_dismissing)
            QDialog::reject();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The close button arrives as a close event, not as Escape, so the refusal is made here
        // too.
        if (!m_userMayDismiss && !m_dismissing) {
            event->ignore();
            return;
        }
        QDialog::closeEvent(event);
    }

private:
    bool m_userMayDismiss;
    bool m_dismissing = false;
};

ViewController::ViewController(std::weak_ptr<AnalysisContent> content,
                               std::shared_ptr<InteractionService> service, Environment environment,
                               QWidget* parent)
    : QMainWindow(parent)
    , m_content(std::move(content))
    , m_service(std::move(service))
    , m_environment(std::move(environment))
    , m_colorProvider(std::make_unique<ColorProviderImpl>()) {
    assert(m_service && m_environment.sheets && m_environment.emailService &&
           m_environment.mainQueue);
    if (!m_environment.fileExists) {
        // The error_code overload does not throw; a path that cannot be examined counts as
        // missing.
        m_environment.fileExists = [](const std::string& path) {
            std::error_code error;
            return std::filesystem::exists(path, error);
        };
    }
    if (!m_environment.chooseExportFile) {
        m_environment.chooseExportFile = [](QWidget* owner, const QString& proposed) {
            return QFileDialog::getSaveFileName(owner, trText("export_panel_title"), proposed,
                                                QStringLiteral("JPEG (*.jpg *.jpeg)"));
        };
    }
    if (!m_environment.warn)
        m_environment.warn = showWarningMessage;
    const auto owner = m_content.lock();
    setWindowTitle(owner ? projectName(owner.get()) : QString());
    // The panels come before the subscription below, since handle reaches into the header to
    // switch its update button.
    buildPanels();
    // The runner sends every step on the main thread, so a window that goes mid-run only has
    // to unsubscribe.
    m_loadingSteps =
        m_service->loadingStateSubject().sink([this](const LoadingStep& step) { handle(step); });
    // A document without a graph starts at 0 layers; the finished step of its run sets the real
    // depth later.
    m_colorProvider->setLayerCount(owner && owner->graphViewModel
                                       ? static_cast<int>(deepestLevel(*owner->graphViewModel))
                                       : 0);
    resize(1400, 900);
}

ViewController::~ViewController() {
    // Cancelled first, so that no step can reach the panels while they are being taken down.
    m_loadingSteps.cancel();
    *m_alive = false;
    // The panels unset themselves from the service and the colour provider, which go with
    // this object's members, before the window's children would.
    delete takeCentralWidget();
}

QString ViewController::projectName(const AnalysisContent* content) {
    if (!content)
        return {};
    if (!content->targetName().empty())
        return QString::fromStdString(content->targetName());
    // "/work/My.App.xcodeproj" gives "My.App.xcodeproj" and then "My.App": only the part after the
    // last dot is cut, and a name without a dot stays whole.
    QString name = QString::fromStdString(content->projectPath()).section(QLatin1Char('/'), -1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.left(dot) : name;
}

HeaderViewModel ViewController::headerViewModel() const {
    // The content is held weakly and may be gone; projectName accepts the resulting null and both
    // fields are then empty.
    const auto owner = m_content.lock();
    return HeaderViewModel{projectName(owner.get()).toStdString(),
                           owner ? owner->projectPath() : std::string()};
}

void ViewController::buildPanels() {
    // The splitters and panels are created without a parent. Adding them to a splitter, and the
    // outer splitter to the window at the end, hands over their ownership.
    m_headerBodySplitView = new QSplitter(Qt::Vertical);
    m_headerBodySplitView->setChildrenCollapsible(false);
    m_headerViewController = new HeaderViewController;
    m_headerViewController->setViewModel(headerViewModel());
    m_headerViewController->setPanelControlDelegate(this);
    m_headerViewController->setUpdateAnalysisDelegate(this);

    m_panelsSplitView = new QSplitter(Qt::Horizontal);
    MainQueue& mainQueue = *m_environment.mainQueue;
    const auto owner = m_content.lock();
    // The factory is asked only while the content exists, as it takes the content by shared
    // pointer; otherwise the window makes its own service, which may get a null content.
    std::shared_ptr<HistoryService> history =
        m_environment.historyService && owner
            ? m_environment.historyService(owner)
            : std::make_shared<HistoryServiceImpl>(owner, mainQueue);
    m_navigationPanel = new NewNavigationPanelViewController(m_service, std::move(history),
                                                             *m_colorProvider, mainQueue);
    m_canvasPanel = new CanvasPanelViewController(*m_service, *m_colorProvider, mainQueue);
    m_informationPanel = new InformationPanelViewController(m_service, *m_colorProvider, mainQueue);
    m_informationPanel->observeColorChanges();
    m_panelsSplitView->addWidget(m_navigationPanel);
    m_panelsSplitView->addWidget(m_canvasPanel);
    m_panelsSplitView->addWidget(m_informationPanel);
    // Only the canvas has a stretch factor, so it takes up the width when the window is resized
    // while the side panels keep theirs.
    m_panelsSplitView->setStretchFactor(1, 1);
    m_panelsSplitView->setSizes({sidePanelWidth, 800, sidePanelWidth});
    // Qt's handle i lies between widgets i-1 and i: handles 1 and 2 are dividers 0 and 1.
    connect(m_panelsSplitView, &QSplitter::splitterMoved, this,
            [this](int, int handle) { updatePanelSegments(handle - 1); });

    m_headerBodySplitView->addWidget(m_headerViewController);
    m_headerBodySplitView->addWidget(m_panelsSplitView);
    m_headerBodySplitView->setStretchFactor(1, 1);
    setCentralWidget(m_headerBodySplitView);
}

void ViewController::updateAnalysis() {
    startAnalysis();
}

void ViewController::showNavigationTab(NewNavigationPanelViewController::Tab tab) {
    m_navigationPanel->showTab(tab);
}

void ViewController::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events also come when a window is hidden and shown again, so the flag limits appear()
    // to the first one.
    if (m_appeared)
        return;
    m_appeared = true;
    appear();
}

void ViewController::closeEvent(QCloseEvent* event) {
    if (m_closeHandler && !m_closeHandler()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void ViewController::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A style can bring its own palette, so both events refresh the colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        m_colorProvider->updateAppearance();
}

void ViewController::appear() {
    const auto owner = m_content.lock();
    if (!owner)
        return;
    if (owner->graphViewModel) {
        // A stored document: its tags and charts come back, nothing runs.
        m_service->resumeDocument();
        return;
    }
    startAnalysis();
}

void ViewController::startAnalysis() {
    const auto owner = m_content.lock();
    if (!owner || m_runInProgress)
        return;
    if (owner->mock()) {
        // Set before the service is called: a step that arrives during the call may clear the
        // flag, and setting it afterwards would leave the update button disabled for good.
        setRunInProgress(true);
        m_service->startDemoAnalysis();
        return;
    }
    // A missing project is reported before the flag and the loading sheet are touched, so the user
    // can try again from the header.
    if (!m_environment.fileExists(owner->projectPath())) {
        showErrorSheet(AnalysisErrorViewModel::analysisFailed(owner->projectPath()));
        return;
    }
    // The runner starts nothing without a target, so no sheet would ever close.
    if (owner->targetName().empty())
        return;
    // The sheet is up before the run starts, so even the first step finds a view to update or a
    // sheet to close.
    presentLoadingSheet(loading_step::Analyzing{""});
    setRunInProgress(true);
    m_service->startAnalysis();
}

void ViewController::handle(const LoadingStep& step) {
    if (const auto* finished = std::get_if<loading_step::Finished>(&step)) {
        // The run may have produced a deeper or shallower graph than the one the constructor
        // measured, so the layer count is set anew.
        m_colorProvider->setLayerCount(static_cast<int>(finished->maxHierarchyDepth));
        dismissLoadingSheet();
        setRunInProgress(false);
        return;
    }
    if (const auto* failed = std::get_if<loading_step::AnalysisFinishedWithErrors>(&step)) {
        showErrorSheet(failed->error);
        return;
    }
    // Null during the demo, which runs without a loading sheet; its intermediate steps are dropped
    // here.
    if (m_loadingViewController)
        m_loadingViewController->setViewModel(LoadingViewModel::analyzation(step));
}

// Wraps `sheet` in a SheetDialog and returns without waiting for the user. The layout makes the
// dialog the sheet's parent, so the dialog owns it and both go together after closing. Callers
// keep them in QPointers, which turn null at that moment.
QDialog* ViewController::presentSheet(QWidget* sheet, bool userMayDismiss) {
    auto* dialog = new SheetDialog(userMayDismiss, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(sheet);
    dialog->open();
    return dialog;
}

void ViewController::presentLoadingSheet(const LoadingStep& step) {
    // An older sheet goes first, because the members below can track just one.
    dismissLoadingSheet();
    std::unique_ptr<LoadingViewController> sheet = m_environment.sheets->makeSplashScreen();
    sheet->setViewModel(LoadingViewModel::analyzation(step));
    m_loadingViewController = sheet.get();
    // Escape or the window's close button would leave the run without its sheet.
    m_loadingSheet = presentSheet(sheet.release(), false);
    m_loadingSheet->setWindowTitle(trText("loading_screen_analyzing_text"));
}

void ViewController::dismissLoadingSheet() {
    // The cast relies on presentSheet being the only source of this pointer. The members are
    // cleared at once, since the dialog's deletion is deferred and the QPointers would stay set
    // until then.
    if (m_loadingSheet)
        static_cast<SheetDialog*>(m_loadingSheet.data())->dismiss();
    m_loadingSheet = nullptr;
    m_loadingViewController = nullptr;
}

void ViewController::dismissErrorSheet() {
    // Detached first, so that a sheet on its way out can no longer call continueAnalysis or
    // cancelAnalysis on the window.
    if (m_errorViewController)
        m_errorViewController->setDelegate(nullptr);
    if (m_errorSheet)
        static_cast<SheetDialog*>(m_errorSheet.data())->dismiss();
    m_errorSheet = nullptr;
    m_errorViewController = nullptr;
}

void ViewController::showErrorSheet(const AnalysisErrorViewModel& model) {
    dismissLoadingSheet();
    dismissErrorSheet();
    // An error ends the run as far as the window is concerned, so the update button works while
    // the sheet is open. The missing-project path also comes through here, with no run to end.
    setRunInProgress(false);
    std::unique_ptr<AnalysisErrorViewController> sheet =
        m_environment.sheets->makeAnalysisErrorViewController(*m_environment.emailService);
    sheet->setDelegate(this);
    sheet->setErrorViewModel(model);
    m_errorViewController = sheet.get();
    // The user may close this sheet, unlike the loading sheet: no run depends on it.
    m_errorSheet = presentSheet(sheet.release(), true);
    m_errorSheet->setWindowTitle(QString::fromStdString(model.titleText));
    // Closing the sheet by the window's means is a cancel.
    connect(m_errorSheet, &QDialog::rejected, this, [this] { cancelAnalysis(); });
}

// showErrorSheet cleared the run flag when the error arrived, so it is set again here before the
// service goes on.
void ViewController::continueAnalysis() {
    dismissErrorSheet();
    setRunInProgress(true);
    m_service->continueAnalysis();
    presentLoadingSheet(loading_step::Visualizing{});
}

// Just removes the sheet; showErrorSheet has already ended the run's state.
void ViewController::cancelAnalysis() {
    dismissErrorSheet();
}

void ViewController::setRunInProgress(bool inProgress) {
    m_runInProgress = inProgress;
    m_headerViewController->updateAnalysisButton().setEnabled(!inProgress);
}

// Side panels.

int ViewController::dividerPosition(int dividerIndex) const {
    const QList<int> sizes = m_panelsSplitView->sizes();
    const int handle = m_panelsSplitView->handleWidth();
    // Positions count from the splitter's left edge. With sizes 300, 795, 300 and a handle 5 wide,
    // divider 0 is at 300 and divider 1 at 300 + 5 + 795 = 1100.
    return dividerIndex == 0 ? sizes[0] : sizes[0] + handle + sizes[1];
}

void ViewController::markPanelResizing() {
    // While this is set, updatePanelSegments returns early and the segment chosen by the command
    // stays.
    m_panelResizingButtonTriggered = true;
    // Only the last command's second counts.
    auto generation = std::make_shared<int>(0);
    // The pointer's identity marks the command; the int is never read. After commands at 0 s and
    // 0.6 s, the callback at 1.0 s finds another pointer and does nothing, and the one at 1.6 s
    // clears the flag. Each callback holds its own pointer, so an address cannot be reused
    // meanwhile.
    m_resizeGeneration = generation;
    m_environment.mainQueue->asyncAfter(1.0,
                                        [this, alive = std::weak_ptr<bool>(m_alive), generation] {
                                            // The lock fails once the window is gone, and being
                                            // tested first it keeps the members from being read
                                            // then.
                                            if (alive.lock() && m_resizeGeneration == generation)
                                                m_panelResizingButtonTriggered = false;
                                        });
}

void ViewController::setNavigationPanelVisible(bool visible) {
    markPanelResizing();
    animateDivider(0, visible ? sidePanelWidth : 0, visible);
}

void ViewController::setInformationPanelVisible(bool visible) {
    markPanelResizing();
    const int width = m_panelsSplitView->width();
    // Divider 1 is also measured from the left: in a splitter 1400 wide it goes to 1100 to show
    // the panel and to 1400 to hide it.
    animateDivider(1, visible ? width - sidePanelWidth : width, visible);
}

void ViewController::animateDivider(int dividerIndex, int position, bool visible) {
    QWidget* panel = m_panelsSplitView->widget(dividerIndex == 0 ? 0 : 2);
    // Shown before the movement, because a splitter gives a hidden widget no room; a panel to be
    // hidden stays visible until `finish`, so that it can be seen shrinking.
    if (visible)
        panel->setVisible(true);
    m_headerViewController->setSegmentSelected(dividerIndex, visible);
    const auto place = [this, dividerIndex](int at) {
        const int total = m_panelsSplitView->width();
        const int handle = m_panelsSplitView->handleWidth();
        QList<int> sizes = m_panelsSplitView->sizes();
        // The width the three panels share once both handles are taken off: 1400 with handles of 5
        // leaves 1390.
        const int others = total - 2 * handle;
        if (dividerIndex == 0) {
            const int right = sizes[2];
            // The far panel keeps its width and the canvas takes the rest: at 150 with 300 on the
            // right, the canvas gets 1390 - 150 - 300 = 940. The inner max keeps the upper bound
            // from falling below 0, which std::clamp requires.
            sizes[0] = std::clamp(at, 0, std::max(0, others - right));
            sizes[1] = std::max(0, others - sizes[0] - right);
        } else {
            const int left = sizes[0];
            // Turns the position into a width from the right: 1400 - 1100 - 5 = 295. At 1400 the
            // result is -5, which is clamped to 0.
            sizes[2] = std::clamp(total - at - handle, 0, std::max(0, others - left));
            sizes[1] = std::max(0, others - left - sizes[2]);
        }
        m_panelsSplitView->setSizes(sizes);
    };
    const auto finish = [this, panel, visible, place, position] {
        place(position);
        panel->setVisible(visible);
    };
    // Two running animations would both rewrite all three sizes, so the earlier one is stopped.
    if (m_dividerAnimation)
        m_dividerAnimation->stop();
    // A duration of zero or less applies the end state directly, without an event loop.
    if (m_environment.panelAnimationSeconds <= 0) {
        finish();
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(static_cast<int>(m_environment.panelAnimationSeconds * 1000));
    // Starts from where the divider is now, so a command given halfway through another does not
    // jump.
    animation->setStartValue(dividerPosition(dividerIndex));
    animation->setEndValue(position);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [place](const QVariant& value) { place(value.toInt()); });
    connect(animation, &QVariantAnimation::finished, this, finish);
    // The animation deletes itself when it stops; the QPointer then turns null and the check above
    // skips it.
    m_dividerAnimation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ViewController::updatePanelSegments(int dividerIndex) {
    if (m_panelResizingButtonTriggered || dividerIndex < 0 || dividerIndex > 1)
        return;
    // Divider 1 belongs to splitter widget 2, as widget 1 is the canvas.
    const QWidget* panel = m_panelsSplitView->widget(dividerIndex == 0 ? 0 : 2);
    const int width = m_panelsSplitView->sizes()[dividerIndex == 0 ? 0 : 2];
    // A visible panel can still be dragged to zero width, so visibility alone does not decide.
    m_headerViewController->setSegmentSelected(dividerIndex, panel->isVisible() && width != 0);
}

// Export.

void ViewController::exportGraph() {
    if (!m_canvasPanel)
        return;
    // Drawn before the file is asked for, so the user is not asked when there is no image to save.
    auto image = m_canvasPanel->exportImage();
    if (!image.ok())
        return;
    const QString path = m_environment.chooseExportFile(this, QString::fromLatin1(exportFileName));
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an existing file as it was.
    QSaveFile file(path);
    // Doubles as the result: still empty after the writing means that the export succeeded.
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        QImageWriter writer(&file, "jpeg");
        if (!writer.write(image.value().image)) {
            reason = writer.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            reason = file.errorString();
        }
    }
    if (!reason.isEmpty()) {
        m_environment.warn(this, trText("export_failed_title"),
                           trText("export_failed_text", path, reason));
        return;
    }
    const double scale = image.value().scale;
    // Reported only after a successful write. A scale of 0.5 is shown as "50.0 %".
    if (scale < 1.0) {
        m_environment.warn(this, trText("export_scaled_title"),
                           trText("export_scaled_text", path,
                                  QString::number(scale * 100.0, 'f', 1) + QStringLiteral(" %")));
    }
}

} // namespace pelidor
