/*
 * Builds the application's long-lived objects one after another and wires them together with
 * borrowed pointers and callbacks, then carries out the command line. Each step uses what earlier
 * ones made: settings and queues feed the services, the services feed the document factories, and
 * these feed the document controller and the launcher. Some callbacks reach members that are made
 * later, and therefore look them up when called. Every ordinary end of the process passes through
 * quitWith, while the destructor takes the windows down before the services under them.
 */
#include "shell/PelidorApplication.h"

#include "shell/AboutInfoProvider.h"
#include "shell/AboutWindowPresenter.h"
#include "shell/AppFactory.h"
#include "shell/AppMover.h"
#include "shell/CrashDetection.h"
#include "shell/DesktopEmailService.h"
#include "shell/LauncherCommands.h"
#include "shell/LauncherPresenter.h"
#include "shell/LauncherWindow.h"
#include "shell/PelidorDocumentController.h"
#include "shell/TerminationSignals.h"
#include "shell/UpdaterImpl.h"
#include "shell/ViewController.h"
#include "support/BuildInfo.h"
#include "support/GlobalQueueImpl.h"
#include "support/Localization.h"
#include "support/MainQueueImpl.h"
#include "views/style/Appearance.h"
#include "usage/LinuxMachineDescription.h"
#include "usage/MetricsTrackingImpl.h"
#include "usage/PinnedTransportInstallation.h"
#include "usage/UsageSettings.h"
#include "views/style/Appearance.h"
#include "workflow/analysis/CrashLocationStore.h"
#include "workflow/document/AnalysisDocumentFactoryMap.h"
#include "workflow/document/DocumentFileStoreImpl.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <iostream>

namespace pelidor {

PelidorApplication::PelidorApplication(QApplication& application, Options options)
    : m_application(application)
    , m_options(std::move(options)) {
    // The default settings file and the default data folder are both derived from these names, so
    // they are set before start touches either.
    QCoreApplication::setOrganizationName(QString::fromLatin1(organizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));
    QCoreApplication::setApplicationVersion(BuildInfo::version());
}

PelidorApplication::~PelidorApplication() {
    // Windows and documents go before the services they borrow, and a run still on a worker
    // ends before the factory and the crash store it uses.
    m_launcherPresenter.reset();
    // With the presenter already gone, taking down the document windows cannot bring the launcher
    // back.
    m_launcher.reset();
    m_documentController.reset();
    m_about.reset();
    // The queue is null when start returned early on an invalid command line, before makeQueues
    // ran.
    if (m_globalQueue)
        m_globalQueue->waitForDone();
}

std::optional<int> PelidorApplication::start(const Command& command) {
    // Handled before anything is made, so a bad command line leaves no crash marker, settings or
    // windows behind, only the message and the usage text.
    if (const auto* invalid = std::get_if<command::Invalid>(&command)) {
        std::fprintf(stderr, "pelidor: %s\n%s", qPrintable(invalid->message),
                     qPrintable(commandLineUsage()));
        return 2;
    }
    // Crash detection first, so that a crash anywhere after it is seen at the next launch.
    startCrashDetection();
    forceDarkAppearance();
    installTranslationsStep();
    // The crash store does not need the settings, but the feedback recipient, the usage transport,
    // the usage reporter and the document controller do, so they open here.
    openSettings();
    makeQueues();
    // The document controller is made with the composition root it uses, so after it.
    makeAppFactory();
    // Reads the settings and hands over the main queue, so both steps above must have run.
    installUsageTransport();
    makeUsageReporter();
    makeDocumentFactories();
    makeDocumentController();
    // The launcher's commands refer to the document controller, the about presenter and the
    // updater, all made in the step before.
    makeLauncher();
    moveIfNecessary();
    // The launcher must exist by now: a document window opened by the command registers with its
    // presenter, and a command that opens nothing needs the launcher to show.
    const std::optional<int> exitCode = perform(command);
    showCrashDialogIfCrashed();
    return exitCode;
}

void PelidorApplication::startCrashDetection() {
    // The names the constructor set make the data folder.
    const QString folder = m_options.dataFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : m_options.dataFolder;
    // Made first and declared near the top of the members, which also makes it one of the last to
    // be destroyed.
    m_crashDetection = CrashDetection::start(folder, std::cerr);
    // Asked to end (a logout, Ctrl-C), the process ends normally: no crash.
    m_terminationSignals = std::make_unique<TerminationSignals>([this] { quitWith(0); });
}

// The callback from the options replaces the Qt exit entirely; the two are not both run.
void PelidorApplication::quitWith(int status) {
    if (m_options.quit)
        m_options.quit(status);
    else
        QCoreApplication::exit(status);
}

void PelidorApplication::installTranslationsStep() {
    // Before anything shows or any other thread looks a text up.
    installTranslations(m_application);
}

void PelidorApplication::forceDarkAppearance() {
    applyDarkAppearance(m_application);
}

void PelidorApplication::openSettings() {
    // Without a file of its own the object takes its location from the organisation and
    // application names. A given file is read and written in INI format.
    m_settings = m_options.settingsFile.isEmpty()
                     ? std::make_unique<QSettings>()
                     : std::make_unique<QSettings>(m_options.settingsFile, QSettings::IniFormat);
}

void PelidorApplication::makeQueues() {
    m_mainQueue = std::make_unique<MainQueueImpl>();
    m_globalQueue = std::make_unique<GlobalQueueImpl>();
}

void PelidorApplication::installUsageTransport() {
    // The usage settings are read once here, so the transport is set up from their values at
    // start-up.
    installPinnedTransport(UsageSettings::read(*m_settings), *m_mainQueue);
}

void PelidorApplication::makeAppFactory() {
    // The factory works with the store that crash detection opened, which is why
    // startCrashDetection has to come first.
    m_appFactory = std::make_unique<AppFactory>(m_crashDetection->store());
    // The recipient is read once at start-up, and a missing setting gives an empty string.
    m_emailService = std::make_unique<DesktopEmailService>(
        m_settings->value(feedbackRecipientKey).toString(), BuildInfo::version());
}

void PelidorApplication::makeUsageReporter() {
    m_machine = std::make_unique<LinuxMachineDescription>();
    MetricsTrackingImpl::Dependencies dependencies;
    dependencies.machine = m_machine.get();
    // Read when a window's records are complete, on whatever thread that is: a settings
    // object of its own each time.
    dependencies.settings = [file = m_settings->fileName(), format = m_settings->format()] {
        // File name and format were captured by value when the reporter was made, so this code
        // does not touch m_settings from another thread.
        const QSettings settings(file, format);
        return UsageSettings::read(settings);
    };
    dependencies.mainQueue = m_mainQueue.get();
    m_usageReporter = std::make_unique<MetricsTrackingImpl>(std::move(dependencies));
}

// Two sets of borrowed pointers are filled here: one for the windows and one for the documents.
// The second contains the function that makes a window out of the first, which is how a document
// can create its window without knowing the services behind it.
void PelidorApplication::makeDocumentFactories() {
    ViewController::Environment windows;
    windows.sheets = m_appFactory.get();
    windows.emailService = m_emailService.get();
    windows.mainQueue = m_mainQueue.get();
    // The navigation panel shows the content's one history, which its factory keeps.
    windows.historyService =
        [this](const std::shared_ptr<AnalysisContent>& content) -> std::shared_ptr<HistoryService> {
        // The factory map is assigned only at the end of makeDocumentFactories, so it is looked up
        // through this at the call and not captured.
        return m_documentFactories->factory(content)->scopedHistoryService();
    };
    AnalysisDocumentServices services;
    services.mainQueue = m_mainQueue.get();
    services.globalQueue = m_globalQueue.get();
    services.metricsTracking = m_usageReporter.get();
    services.workflowFactory = m_appFactory.get();
    // The window environment is copied into the function, which outlives this method. The pointers
    // inside still refer to members of this object, so the documents and windows must go before
    // those members do.
    services.makeViewController = [windows](std::weak_ptr<AnalysisContent> content,
                                            std::shared_ptr<InteractionService> service)
        -> std::unique_ptr<DocumentViewController> {
        return std::make_unique<ViewController>(std::move(content), std::move(service), windows);
    };
    m_documentFactories = std::make_unique<AnalysisDocumentFactoryMap>(std::move(services));
    m_files = std::make_unique<DocumentFileStoreImpl>();
}

void PelidorApplication::makeDocumentController() {
    // The last argument is a folder relative to the executable and not to the working directory: a
    // program in /usr/bin looks in /usr/bin/../share/pelidor.
    m_about = std::make_unique<AboutWindowPresenter>(
        *m_emailService, AboutInfoProvider(),
        m_settings->value(QStringLiteral("about/copyrightLeadIn"), QStringLiteral("Copyright © "))
            .toString(),
        m_settings->value(QStringLiteral("about/copyrightHolder"), QStringLiteral("Pelidor"))
            .toString(),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/pelidor")));
    PelidorDocumentController::Environment environment;
    environment.documents.factories = m_documentFactories.get();
    environment.documents.files = m_files.get();
    environment.documents.mainQueue = m_mainQueue.get();
    environment.documents.globalQueue = m_globalQueue.get();
    environment.appFactory = m_appFactory.get();
    environment.settings = m_settings.get();
    environment.about = m_about.get();
    // The project chooser gets the directory the program was started from.
    environment.chooserFolder = QDir::currentPath();
    // Made before the controller and the launcher, as both put its item into their menus.
    m_updater = std::make_unique<UpdaterImpl>();
    environment.updater = m_updater.get();
    // The presenter is null until makeLauncher has run and again during destruction. A window made
    // in between is watched, which includes those opened by the command line.
    environment.windowMade = [this](ViewController& window) {
        if (m_launcherPresenter)
            m_launcherPresenter->addDocumentWindow(window);
    };
    // Has no null check: it is called from a document window's menu, and the first such window
    // opens after makeLauncher.
    environment.quit = [this] { m_launcherPresenter->quit(); };
    m_documentController = PelidorDocumentController::make(std::move(environment));
}

void PelidorApplication::makeLauncher() {
    // No dock or global menu bar here: the launcher keeps the application in sight, and the
    // application ends when it closes with no document open.
    m_application.setQuitOnLastWindowClosed(false);
    // The quit callback refers to the presenter that is made a few lines below. It runs on a
    // user's command, by which time that presenter exists.
    m_launcherCommands = std::make_unique<LauncherCommands>(
        *m_documentController, m_about.get(), [this] { m_launcherPresenter->quit(); });
    m_launcher = std::make_unique<LauncherWindow>(*m_launcherCommands, *m_updater);
    m_launcherPresenter =
        std::make_unique<LauncherPresenter>(*m_launcher, [this](int status) { quitWith(status); });
}

void PelidorApplication::moveIfNecessary() {
    AppMover::moveIfNecessary();
}

void PelidorApplication::showCrashDialogIfCrashed() {
    // Looks at the previous run only; a normal start ends here without making a reporter.
    if (!m_crashDetection->previousRunCrashed())
        return;
    // Kept in a member because the dialog appears after this method has returned. Without an alert
    // function in the options, the reporter's constructor supplies its own default.
    m_crashReporter =
        m_options.runCrashAlert
            ? std::make_unique<CrashReporter>(*m_crashDetection, *m_emailService, *m_mainQueue,
                                              m_options.runCrashAlert)
            : std::make_unique<CrashReporter>(*m_crashDetection, *m_emailService, *m_mainQueue);
    // Queued: it shows once the event loop runs.
    m_crashReporter->showCrashDialog();
}

std::optional<int> PelidorApplication::perform(const Command& command) {
    PelidorDocumentController& documents = *m_documentController;
    if (std::holds_alternative<command::OpenDemo>(command)) {
        documents.openDemoProject();
    } else if (const auto* project = std::get_if<command::OpenProject>(&command)) {
        // A relative path is resolved against the current directory: App.xcodeproj given in /work
        // becomes /work/App.xcodeproj.
        documents.openProject(QDir(project->projectPath).absolutePath().toStdString(),
                              project->targetName.toStdString());
    } else if (const auto* document = std::get_if<command::OpenDocument>(&command)) {
        // The result is not needed. On failure the controller warns and makes no window, and the
        // check below then finds a count of zero.
        documents.openDocument(document->path);
    }
    // A command line that opened nothing (none, or a document that does not open).
    m_launcherPresenter->showLauncherIfNoDocument();
    // No command that gets this far ends the program at once; the early exit code comes from
    // start.
    return std::nullopt;
}

} // namespace pelidor
