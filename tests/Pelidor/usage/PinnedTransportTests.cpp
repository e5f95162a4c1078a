/*
 * Sends requests through the pinned transport to a local HTTPS server and checks what the server
 * saw against what the caller was told. A test starts a server with one of the generated
 * certificates, sets the base path to its port, installs a request builder factory with a pin, and
 * sends. The base path, custom headers, response queue, credential and factory are static state of
 * QuenmarkApiAPI shared by all tests here, so each test sets what it depends on before it sends.
 */
#include "Pelidor/usage/TestCertificates.h"
#include "QuenmarkApi/LocalHttpServer.h"

#include "usage/PinnedSessionDelegate.h"
#include "usage/PinnedTransportInstallation.h"
#include "usage/PinnedURLSessionImplementations.h"
#include "usage/UsageSettings.h"

#include "support/ManualQueue.h"

#include <quenmarkapi/CodableHelper.h>
#include <quenmarkapi/MetricAPI.h>
#include <quenmarkapi/QuenmarkApiAPI.h>

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace pelidor {
namespace {

using quenmarkapi::MetricAPI;
using quenmarkapi::MetricResult;
using quenmarkapi::MetricsData;
using quenmarkapi::QuenmarkApiAPI;
using quenmarkapi::test::CannedResponse;
using quenmarkapi::test::LocalHttpServer;

class PinnedTransport : public ::testing::Test {
protected:
    // Generating the certificates runs a series of openssl commands, so one set is made for the
    // whole suite and shared through the static pointer.
    static void SetUpTestSuite() { s_certificates = new test::TestCertificates(); }
    static void TearDownTestSuite() {
        delete s_certificates;
        s_certificates = nullptr;
    }

    // Clears headers and the response queue left by an earlier test.
    // InstallationFollowsTheSettings installs a queue that lives on its own stack, and using it
    // after that test would reach a destroyed object. The base path and the factory are not reset
    // here.
    void SetUp() override {
        ASSERT_TRUE(s_certificates->ok());
        QuenmarkApiAPI::setCustomHeaders({});
        QuenmarkApiAPI::setApiResponseQueue(nullptr);
    }

    // The defaults describe the exchange that succeeds, so a case names only what it changes.
    // serverCertificate is a base name, because both the .pem and the .key are loaded from it,
    // while pin is a full file name whose format matters.
    struct Setup {
        const char* serverCertificate = "leaf";
        const char* pin = "leaf.der";
        bool injectAuthority = true;
        int status = 200;
    };

    // Only a path is built from the pin here, so a file that does not exist is accepted and shows
    // up as a failed request. Without the injected authority the check falls back on trust anchors
    // that do not include the test CA.
    static void install(const char* pin, bool injectAuthority) {
        PinnedTransportOptions options{s_certificates->file(pin), std::nullopt};
        if (injectAuthority)
            options.trustAnchors = s_certificates->authority();
        QuenmarkApiAPI::setRequestBuilderFactory(
            std::make_shared<PinnedURLSessionImplementations>(options));
    }

    // Waits by running the event loop, which Qt networking on this thread needs in order to
    // progress, for up to 20 seconds. The extra processEvents handles what is still pending before
    // the caller inspects the server.
    static MetricResult::Outcome send(const MetricsData& data) {
        auto result = MetricAPI::sendMetric(data, QuenmarkApiAPI::apiResponseQueue());
        EXPECT_TRUE(QTest::qWaitFor([&] { return result->outcome().has_value(); }, 20000));
        QCoreApplication::processEvents();
        return *result->outcome();
    }

    static MetricsData report() {
        MetricsData data;
        data.version = "1 (1.0)";
        return data;
    }

    static test::TestCertificates* s_certificates;
};

test::TestCertificates* PinnedTransport::s_certificates = nullptr;

TEST_F(PinnedTransport, OnlyThePinnedLeafThatPassesTheSystemCheckIsTalkedTo) {
    struct Case {
        const char* name;
        Setup setup;
        std::size_t requests; // request lines the server sees
        std::int64_t code;    // 0: success
    };
    // A status of 200 or 204 is a success, and 300, 404 and 500 come back as the error code. A
    // code of -1 stands for a failure without an HTTP answer, and there the server must have seen
    // no request line, which means the report's content was not sent. The two pinned but invalid
    // leaves show that a matching pin does not replace the ordinary certificate check.
    const Case cases[] = {
        {"pinned leaf, 200", {}, 1, 0},
        {"pinned leaf, 204", {"leaf", "leaf.der", true, 204}, 1, 0},
        {"pinned leaf, 500", {"leaf", "leaf.der", true, 500}, 1, 500},
        {"pinned leaf, 300", {"leaf", "leaf.der", true, 300}, 1, 300},
        {"pinned leaf, 404", {"leaf", "leaf.der", true, 404}, 1, 404},
        {"another leaf of the same authority", {"other_leaf", "leaf.der"}, 0, -1},
        {"authority not injected", {"leaf", "leaf.der", false}, 0, -1},
        {"wrong host, pinned", {"wrong_host_leaf", "wrong_host_leaf.der"}, 0, -1},
        {"expired, pinned", {"expired_leaf", "expired_leaf.der"}, 0, -1},
        {"pin in PEM", {"leaf", "leaf.pem"}, 0, -1},
        {"pin is the authority", {"leaf", "ca.der"}, 0, -1},
        {"pin missing", {"leaf", "missing.der"}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case starts with an empty request list and its own port, so the
        // counts below belong to this case alone.
        LocalHttpServer server(s_certificates->serverConfiguration(c.setup.serverCertificate));
        server.setResponse(CannedResponse{c.setup.status, {}, ""});
        // The name localhost matters, since it is one of the names that the valid leaves are
        // issued for.
        QuenmarkApiAPI::setBasePath(QStringLiteral("https://localhost:%1/api").arg(server.port()));
        install(c.setup.pin, c.setup.injectAuthority);
        auto outcome = send(report());
        ASSERT_EQ(server.requests().size(), c.requests);
        if (c.requests == 1) {
            const auto& request = server.requests()[0];
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.path, "/api/metric");
            EXPECT_EQ(request.headers.at("content-type"), "application/json");
            EXPECT_FALSE(request.headers.count("cookie"));
            EXPECT_FALSE(request.headers.count("authorization"));
            auto json = quenmarkapi::CodableHelper::parseJson(request.body);
            ASSERT_TRUE(json.ok());
            std::vector<std::string> keys;
            for (const auto& item : json.value().items())
                keys.push_back(item.key());
            // The vector comparison checks the order of the top-level keys as well as their
            // presence.
            EXPECT_EQ(keys, (std::vector<std::string>{
                                "version", "buildType", "userMetric", "sourceAnalysisMetric",
                                "visualizationPhaseMetric", "positioningPhaseMetric",
                                "frameworksPhaseMetric", "metricsPhaseMetric"}));
        }
        if (c.code == 0) {
            EXPECT_TRUE(outcome.ok()) << outcome.error().description().toStdString();
        } else {
            ASSERT_FALSE(outcome.ok());
            EXPECT_EQ(outcome.error().code, c.code);
        }
    }
}

// A real server listens throughout, so that a request which wrongly got out would be noticed. Of
// the four cases only the first gets as far as trying to connect, and it is pointed at another
// port.
TEST_F(PinnedTransport, RequestsThatAreNotMadeNeverConnect) {
    LocalHttpServer server(s_certificates->serverConfiguration("leaf"));
    install("leaf.der", true);
    struct Case {
        const char* name;
        QString basePath;
        quenmarkapi::Headers headers;
        double duration;
        std::int64_t code;
    };
    const QString base = QStringLiteral("https://localhost:%1/api").arg(server.port());
    // 415 marks a request that could not be built: an unusable URL, a NaN that JSON cannot
    // express, or a content type that differs from an accepted one by its charset suffix. A
    // refused connection gives -1 as in the pinning test.
    const Case cases[] = {
        {"no server", QStringLiteral("https://localhost:1/api"), {}, 0, -1},
        {"not a URL", QStringLiteral("not a url ::"), {}, 0, 415},
        {"non-finite duration", base, {}, std::numeric_limits<double>::quiet_NaN(), 415},
        {"content type outside the three",
         base,
         {{"Content-Type", "application/json; charset=utf-8"}},
         0,
         415},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuenmarkApiAPI::setBasePath(c.basePath);
        QuenmarkApiAPI::setCustomHeaders(c.headers);
        MetricsData data = report();
        data.metricsPhaseMetric.duration = c.duration;
        auto outcome = send(data);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.error().code, c.code);
        // Counts connections and not requests, so even a handshake that was broken off would fail
        // this.
        EXPECT_EQ(server.connectionCount(), 0);
    }
    // Three different causes share code 415, so this repeats the URL case and looks at the
    // exception itself. The headers are cleared because the last case left a content type that
    // fails for its own reason.
    QuenmarkApiAPI::setBasePath(QStringLiteral("not a url ::"));
    QuenmarkApiAPI::setCustomHeaders({});
    auto outcome = send(report());
    EXPECT_EQ(std::get<quenmarkapi::DownloadException>(outcome.error().error),
              quenmarkapi::DownloadException::requestMissingURL);
}

// The path is appended as it stands: "/api/" followed by "/metric" gives "/api//metric", with no
// slash merged.
TEST_F(PinnedTransport, BasePathEndingInASlashKeepsBothSlashes) {
    LocalHttpServer server(s_certificates->serverConfiguration("leaf"));
    install("leaf.der", true);
    QuenmarkApiAPI::setBasePath(QStringLiteral("https://localhost:%1/api/").arg(server.port()));
    send(report());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/api//metric");
}

TEST_F(PinnedTransport, InstallationFollowsTheSettings) {
    pelidor::testing::TemporaryFolder folder;
    QSettings settings(QString::fromStdString((folder.path() / "usage.ini").string()),
                       QSettings::IniFormat);
    ManualQueue queue;
    // The settings file is still empty, so there is no host, the base path stays empty and no
    // reports are due.
    installPinnedTransport(UsageSettings::read(settings), queue);
    EXPECT_EQ(QuenmarkApiAPI::basePath(), QString());
    EXPECT_FALSE(UsageSettings::read(settings).sendsReports());
    settings.setValue(QString::fromLatin1(UsageSettings::hostKey), QStringLiteral("example.org"));
    installPinnedTransport(UsageSettings::read(settings), queue);
    EXPECT_EQ(QuenmarkApiAPI::basePath(), QStringLiteral("https://example.org/api"));
    EXPECT_TRUE(UsageSettings::read(settings).sendsReports());
    settings.setValue(QString::fromLatin1(UsageSettings::enabledKey), false);
    // Turning reports off changes what the settings answer when read again and needs no new
    // installation.
    EXPECT_FALSE(UsageSettings::read(settings).sendsReports());
    bool ran = false;
    // Work given to the response queue must wait for the ManualQueue to be drained, which shows
    // that the installed queue is the one passed in and that it does not run work at once.
    QuenmarkApiAPI::apiResponseQueue()([&] { ran = true; });
    EXPECT_FALSE(ran);
    queue.drain();
    EXPECT_TRUE(ran);
}

// Sets a credential, asks the builder to add it and has the server demand one, and still expects a
// single request without an authorization header. A second request would mean that the challenge
// had been answered.
TEST_F(PinnedTransport, CredentialIsNeverOffered) {
    LocalHttpServer server(s_certificates->serverConfiguration("leaf"));
    server.setResponse(CannedResponse{401, {{"WWW-Authenticate", "Basic realm=\"r\""}}, ""});
    install("leaf.der", true);
    QuenmarkApiAPI::setCredential(quenmarkapi::URLCredential{"u", "p"});
    auto builder = QuenmarkApiAPI::requestBuilderFactory()->getNonDecodableBuilder(
        quenmarkapi::BodyKind::none)(QStringLiteral("GET"),
                                     QStringLiteral("https://localhost:%1/x").arg(server.port()),
                                     std::nullopt, {});
    builder->addCredential();
    std::optional<quenmarkapi::RequestBuilder::Result> result;
    builder->execute(QuenmarkApiAPI::apiResponseQueue(),
                     [&](quenmarkapi::RequestBuilder::Result r) { result = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    // Cleared before the assertions, because a failing ASSERT leaves the function and the
    // credential would stay set for later tests.
    QuenmarkApiAPI::setCredential(std::nullopt);
    ASSERT_FALSE(result->ok());
    EXPECT_EQ(result->error().code, 401);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(server.requests()[0].headers.count("authorization"));
}

TEST(PinnedSessionDelegate, ComparesTheLeafWithTheFileInFull) {
    test::TestCertificates certificates;
    ASSERT_TRUE(certificates.ok());
    QFile pem(certificates.file("leaf.pem"));
    ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
    // Loaded from PEM and compared with the DER file, so the match depends on the certificate's
    // encoded bytes and not on the file it came from. The same certificate as a PEM pin file does
    // not match.
    const QSslCertificate leaf(pem.readAll(), QSsl::Pem);
    EXPECT_TRUE(PinnedSessionDelegate::matchesPin(leaf, certificates.file("leaf.der")));
    EXPECT_FALSE(PinnedSessionDelegate::matchesPin(leaf, certificates.file("other_leaf.der")));
    EXPECT_FALSE(PinnedSessionDelegate::matchesPin(leaf, certificates.file("leaf.pem")));
    // An empty path and a null certificate count as a mismatch, so a missing value on either side
    // cannot pass as equal.
    EXPECT_FALSE(PinnedSessionDelegate::matchesPin(leaf, QString()));
    EXPECT_FALSE(
        PinnedSessionDelegate::matchesPin(QSslCertificate(), certificates.file("leaf.der")));
}

} // namespace
} // namespace pelidor
