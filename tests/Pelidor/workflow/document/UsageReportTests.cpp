// The usage report from the application's objects to a local HTTPS server: the real reporter,
// documents with their interaction services, the pinned transport.

#include "Pelidor/usage/TestCertificates.h"
#include "Pelidor/workflow/document/AnalysisDocumentTestSupport.h"
#include "Pelidor/workflow/interaction/RunTestSupport.h"
#include "QuenmarkApi/LocalHttpServer.h"

#include "usage/MetricsTrackingImpl.h"
#include "usage/PinnedURLSessionImplementations.h"

#include <quenmarkapi/CodableHelper.h>
#include <quenmarkapi/LiveSessions.h>
#include <quenmarkapi/MetricAPI.h>
#include <quenmarkapi/QuenmarkApiAPI.h>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace pelidor::testing {
namespace {

using quenmarkapi::QuenmarkApiAPI;

// Fixed answers in place of the host's own, so a report's content is the same wherever the test
// runs. The MAC address given here is the one the test looks for in the posted body.
class ThisMachine final : public MachineDescription {
public:
    std::optional<QString> machineIdentifier() override {
        return QStringLiteral("02:00:00:00:00:01");
    }
    ordalis::Result<QString, MachineValueError> hardwareModel() override {
        return QStringLiteral("PC");
    }
    ordalis::Result<QString, MachineValueError> kernelRelease() override {
        return QStringLiteral("6.1");
    }
    // In bytes: 8 × 1024³ = 8589934592, that is 8 GiB, which no longer fits in 32 bits.
    ordalis::Result<std::int64_t, MachineValueError> memorySize() override { return 8589934592; }
};

// Wires the reporter, the documents and the API client to one local server. The parts refer to
// each other by raw pointer, so the object must outlive each window and service taken from it.
struct Application {
    Application() {
        // Qt allows one application object per process, so an existing one is used and then not
        // owned here.
        if (!QCoreApplication::instance())
            application = std::make_unique<QCoreApplication>(argc, argv);
        server = std::make_unique<quenmarkapi::test::LocalHttpServer>(
            certificates.serverConfiguration("leaf"));
        // These API settings are static and outlast an Application, so each construction sets them
        // again. The base path needs the port, which is why the server is made first.
        QuenmarkApiAPI::setCustomHeaders({});
        QuenmarkApiAPI::setApiResponseQueue(nullptr);
        QuenmarkApiAPI::setBasePath(QStringLiteral("https://localhost:%1/api").arg(server->port()));
        QuenmarkApiAPI::setRequestBuilderFactory(std::make_shared<PinnedURLSessionImplementations>(
            PinnedTransportOptions{certificates.file("leaf.der"), certificates.authority()}));

        MetricsTrackingImpl::Dependencies dependencies;
        dependencies.machine = &machine;
        dependencies.settings = [] {
            return UsageSettings{QStringLiteral("localhost"), true, QString()};
        };
        dependencies.mainQueue = &mainQueue;
        // Counts what the reporter hands over, before any network work. Whether it arrived is seen
        // only in the server's request list.
        dependencies.send = [this](const quenmarkapi::MetricsData& data) {
            ++reportsSent;
            quenmarkapi::MetricAPI::sendMetric(data, QuenmarkApiAPI::apiResponseQueue());
        };
        reporter = std::make_unique<MetricsTrackingImpl>(std::move(dependencies));
        factories = std::make_unique<AnalysisDocumentFactoryMap>(AnalysisDocumentServices{
            &mainQueue, &globalQueue, reporter.get(),
            [](std::weak_ptr<AnalysisContent> content, std::shared_ptr<InteractionService> service)
                -> std::unique_ptr<DocumentViewController> {
                return std::make_unique<RecordingViewController>(std::move(content),
                                                                 std::move(service));
            },
            &workflows});
    }
    // Runs before any member is destroyed, so work still queued finds its documents and reporter
    // alive.
    ~Application() { settle(); }

    /// A window on a new document; its service is subscribed to the reporter.
    std::shared_ptr<InteractionService> openWindow(std::shared_ptr<AnalysisContent> content) {
        // The window comes from the document's own factory, as set up in the constructor. That
        // factory makes a RecordingViewController, which is what makes the cast below valid.
        documents.push_back(std::make_unique<AnalysisDocument>(
            std::move(content),
            AnalysisDocument::Environment{factories.get(), &files, &mainQueue, &globalQueue,
                                          AnalysisDocument::defaultAutosaveDelay}));
        windows.push_back(documents.back()->factory()->makeViewController());
        return static_cast<RecordingViewController&>(*windows.back()).service;
    }

    /// Runs both queues until nothing is left, global work on a worker as in the application.
    void settle() {
        for (;;) {
            std::size_t ran = 0;
            // The worker is joined before the main queue is drained, so `ran` is never written by
            // two threads at once. If a pass runs three tasks, another pass follows; one that runs
            // none ends the loop.
            std::thread worker([&] { ran += globalQueue.drain(); });
            worker.join();
            ran += mainQueue.drain();
            mainQueue.advance(5.0);
            if (ran == 0)
                return;
        }
    }

    /// Lets the client finish what it has started.
    void waitForTheClient() {
        // qWaitFor keeps handling events while it waits, which the client's replies need. It gives
        // up after 20 seconds and fails the expectation.
        EXPECT_TRUE(QTest::qWaitFor([] { return quenmarkapi::liveSessions().size() == 0; }, 20000));
        QCoreApplication::processEvents();
    }

    // QCoreApplication keeps references to argc and argv for its whole life, hence static storage
    // and the closing null pointer.
    static inline int argc = 1;
    static inline char name[] = "pelidor_workflow_tests";
    static inline char* argv[] = {name, nullptr};
    // Members are destroyed from the bottom up: windows, documents, factories and reporter go
    // before the queues, files and machine they point to. Keep that order when adding one.
    std::unique_ptr<QCoreApplication> application;
    pelidor::test::TestCertificates certificates;
    std::unique_ptr<quenmarkapi::test::LocalHttpServer> server;
    ThisMachine machine;
    ManualQueue mainQueue;
    ManualQueue globalQueue;
    FixtureWorkflowFactory workflows;
    MemoryFileStore files;
    int reportsSent = 0;
    std::unique_ptr<MetricsTrackingImpl> reporter;
    std::unique_ptr<AnalysisDocumentFactoryMap> factories;
    std::vector<std::unique_ptr<AnalysisDocument>> documents;
    std::vector<std::unique_ptr<DocumentViewController>> windows;
};

TEST(UsageReport, EachWindowsFirstCompletedRunPostsOneReport) {
    Application app;
    ASSERT_TRUE(app.certificates.ok());
    auto first = app.openWindow(std::make_shared<AnalysisContent>(true));
    auto second = app.openWindow(std::make_shared<AnalysisContent>(true));
    // This project cannot be analysed, so its run never completes and only two of the three
    // windows report.
    auto failing =
        app.openWindow(std::make_shared<AnalysisContent>(fixtureProject("DoesNotExist"), "App"));
    first->startDemoAnalysis();
    second->startDemoAnalysis();
    failing->startAnalysis();
    app.settle();
    EXPECT_EQ(app.reportsSent, 2);
    // Sending is asynchronous: the count above is final once the queues are empty, while the
    // requests arrive later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.server->requests().size() == 2; }, 20000));
    app.waitForTheClient();

    // Updating the analysis of the first window runs again but reports nothing more.
    first->startDemoAnalysis();
    // Waiting for the client again gives an unwanted third request time to arrive before the
    // requests are counted.
    app.settle();
    app.waitForTheClient();
    EXPECT_EQ(app.reportsSent, 2);
    ASSERT_EQ(app.server->requests().size(), 2u);
    for (const auto& request : app.server->requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/api/metric");
        auto report = quenmarkapi::CodableHelper::decode<quenmarkapi::MetricsData>(request.body);
        ASSERT_TRUE(report.ok());
        EXPECT_EQ(report.value().buildType.toRawValue(), "release");
        EXPECT_EQ(report.value().userMetric.macAddress, "02:00:00:00:00:01");
    }
}

} // namespace
} // namespace pelidor::testing
