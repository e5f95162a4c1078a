#pragma once

#include "shell/CommandLine.h"
#include "shell/CrashReporter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QApplication;
class QSettings;

namespace pelidor {

class AboutWindowPresenter;
class AnalysisDocumentFactoryMap;
class AppFactory;
class CrashDetection;
class LauncherCommands;
class LauncherPresenter;
class LauncherWindow;
class DesktopEmailService;
class DocumentFileStoreImpl;
class GlobalQueueImpl;
class LinuxMachineDescription;
class MainQueueImpl;
class MetricsTrackingImpl;
class PelidorDocumentController;
class TerminationSignals;
class UpdaterImpl;

/// The composition root and the start-up of the application: everything that lives for the
/// process, made in `start` in a fixed order, and the command line carried out. Main thread.
class PelidorApplication final {
public:
    struct Options {
        /// The settings file; by default the one named by organisation and application.
        QString settingsFile;
        /// Where the crash marker and the crash-location store live; by default the
        /// application's data folder.
        QString dataFolder;
        /// Shows the crash dialog; by default a critical message box.
        std::function<bool(const CrashReporter::Alert&)> runCrashAlert;
        /// Ends the event loop with a status; by default `QCoreApplication::exit`.
        std::function<void(int)> quit;
    };

    static constexpr const char* organizationName = "Pelidor";
    static constexpr const char* applicationName = "Pelidor";
    static constexpr const char* feedbackRecipientKey = "feedback/recipient";

    /// Names the application (organisation, name, version) on `application`, which outlives
    /// this object.
    explicit PelidorApplication(QApplication& application, Options options = {});
    ~PelidorApplication();
    PelidorApplication(const PelidorApplication&) = delete;
    PelidorApplication& operator=(const PelidorApplication&) = delete;

    /// The start-up steps in order, then `command`. Returns the exit code when the program is to
    /// end at once (a bad command line: the usage on standard error, 2), else nothing and the
    /// event loop runs.
    std::optional<int> start(const Command& command);

    PelidorDocumentController& documentController() { return *m_documentController; }
    QSettings& settings() { return *m_settings; }
    AppFactory& appFactory() { return *m_appFactory; }
    AnalysisDocumentFactoryMap& documentFactories() { return *m_documentFactories; }
    LauncherWindow& launcher() { return *m_launcher; }
    CrashDetection& crashDetection() { return *m_crashDetection; }

private:
    // The steps of `start`, in their order.
    void startCrashDetection();
    /// Before any window is built.
    void forceDarkAppearance();
    void installTranslationsStep();
    void openSettings();
    void makeQueues();
    void installUsageTransport();
    void makeAppFactory();
    void makeUsageReporter();
    void makeDocumentFactories();
    void makeDocumentController();
    void makeLauncher();
    void moveIfNecessary();
    std::optional<int> perform(const Command& command);
    void showCrashDialogIfCrashed();
    void quitWith(int status);

    QApplication& m_application;
    Options m_options;
    // Goes last: analyses still running on the queues write into its store.
    std::unique_ptr<CrashDetection> m_crashDetection;
    std::unique_ptr<TerminationSignals> m_terminationSignals;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<MainQueueImpl> m_mainQueue;
    std::unique_ptr<GlobalQueueImpl> m_globalQueue;
    std::unique_ptr<CrashReporter> m_crashReporter;
    std::unique_ptr<UpdaterImpl> m_updater;
    std::unique_ptr<AppFactory> m_appFactory;
    std::unique_ptr<DesktopEmailService> m_emailService;
    std::unique_ptr<LinuxMachineDescription> m_machine;
    std::unique_ptr<MetricsTrackingImpl> m_usageReporter;
    std::unique_ptr<AnalysisDocumentFactoryMap> m_documentFactories;
    std::unique_ptr<DocumentFileStoreImpl> m_files;
    std::unique_ptr<AboutWindowPresenter> m_about;
    std::shared_ptr<PelidorDocumentController> m_documentController;
    std::unique_ptr<LauncherCommands> m_launcherCommands;
    std::unique_ptr<LauncherWindow> m_launcher;
    std::unique_ptr<LauncherPresenter> m_launcherPresenter;
};

} // namespace pelidor
