/*
 * Exercises the HTTP client end to end against a local server, checking both what reaches the wire
 * and what comes back to the caller. The fixture points the client's process-wide settings at its
 * own server, and tests then go one of two ways: `send` posts a metrics report through the public
 * API and the base path, while `run` executes a single request builder on a full URL. Both spin
 * the Qt event loop until an outcome arrives, so client and server can make progress on the test's
 * thread. Tests then compare the outcome with the requests the server recorded. Settings must be
 * in place before a builder is made or a report is sent.
 */
#include "QuenmarkApi/LocalHttpServer.h"

#include <quenmarkapi/LiveSessions.h>
#include <quenmarkapi/MetricAPI.h>
#include <quenmarkapi/QuenmarkApiAPI.h>
#include <quenmarkapi/URLSessionDecodableRequestBuilder.h>
#include <quenmarkapi/URLSessionRequestBuilder.h>
#include <quenmarkapi/URLSessionRequestBuilderFactory.h>

#include "common/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace quenmarkapi {
namespace {

using test::CannedResponse;
using test::LocalHttpServer;

// Each test sets the client's statics it relies on; they are process-wide.
class Transport : public ::testing::Test {
protected:
    // Besides running before each test, this is called by hand between the cases of the 415 test
    // to undo the settings of the case before. The server is a member and so already exists here,
    // which is why its port can go into the base path. The documents directory is not reset here
    // but in `TearDown`.
    void SetUp() override {
        QuenmarkApiAPI::setCustomHeaders({});
        QuenmarkApiAPI::setCredential(std::nullopt);
        QuenmarkApiAPI::setRequestBuilderFactory(
            std::make_shared<URLSessionRequestBuilderFactory>());
        QuenmarkApiAPI::setApiResponseQueue(nullptr);
        QuenmarkApiAPI::setBasePath(QStringLiteral("http://127.0.0.1:%1/api").arg(m_server.port()));
    }
    void TearDown() override { QuenmarkApiAPI::setDocumentsDirectory(QString()); }

    // Executes a builder and blocks in the event loop for up to ten seconds. The completion writes
    // to locals by reference, so it must not fire after this function has returned.
    static RequestBuilder::Result run(const std::shared_ptr<RequestBuilder>& builder) {
        std::optional<RequestBuilder::Result> result;
        int calls = 0;
        builder->execute(QuenmarkApiAPI::apiResponseQueue(), [&](RequestBuilder::Result r) {
            ++calls;
            result = std::move(r);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        // One more pass over pending events gives a wrongly repeated completion the chance to
        // arrive and be counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        return std::move(*result);
    }

    // Makes a builder straight from the factory with a complete URL, so the base path plays no
    // part. The kind decides how the response body is turned into a result.
    std::shared_ptr<RequestBuilder> builder(BodyKind kind, const char* method, const QString& url,
                                            std::optional<Parameters> parameters = std::nullopt,
                                            Headers headers = {}) {
        return URLSessionRequestBuilderFactory().getNonDecodableBuilder(kind)(
            QString::fromLatin1(method), url, parameters, headers);
    }

    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2")
            .arg(m_server.port())
            .arg(QLatin1String(path));
    }

    static MetricsData report() {
        MetricsData data;
        data.version = "1 (1.0)";
        return data;
    }

    // Takes the route of a real caller, so base path and custom headers apply. The local handle
    // keeps the result alive while the loop waits for its outcome.
    static MetricResult::Outcome send(const MetricsData& data) {
        auto result = MetricAPI::sendMetric(data, QuenmarkApiAPI::apiResponseQueue());
        EXPECT_TRUE(QTest::qWaitFor([&] { return result->outcome().has_value(); }, 10000));
        return *result->outcome();
    }

    // GoogleTest builds a new fixture for every test, so the recorded requests and connection
    // count start afresh each time.
    LocalHttpServer m_server;
};

TEST_F(Transport, ReportIsOnePostOfItsJson) {
    // Pairs of the status served and the error code expected, with 0 standing for success. 204
    // still succeeds while 300 already fails, and a failure carries the HTTP status as its code.
    const std::pair<int, std::int64_t> cases[] = {
        {200, 0}, {204, 0}, {300, 300}, {404, 404}, {500, 500}};
    std::size_t seen = 0;
    for (const auto& [status, code] : cases) {
        SCOPED_TRACE(status);
        m_server.setResponse(CannedResponse{status, {}, "{}"});
        auto outcome = send(report());
        // The server's record grows across the cases, so the running count proves that each report
        // adds exactly one request.
        ASSERT_EQ(m_server.requests().size(), ++seen);
        const auto& request = m_server.requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/api/metric");
        EXPECT_EQ(request.headers.at("content-type"), "application/json");
        // Pins the key order and the two-space indentation of the JSON, not just its content.
        EXPECT_TRUE(request.body.startsWith("{\n  \"version\": \"1 (1.0)\",\n  \"buildType\""));
        EXPECT_FALSE(request.headers.count("cookie"));
        EXPECT_FALSE(request.headers.count("authorization"));
        if (code == 0) {
            EXPECT_TRUE(outcome.ok());
        } else {
            ASSERT_FALSE(outcome.ok());
            EXPECT_EQ(outcome.error().code, code);
            EXPECT_EQ(std::get<DecodableRequestBuilderError>(outcome.error().error).kind,
                      DecodableRequestBuilderError::Kind::unsuccessfulHTTPStatusCode);
        }
    }
}

// The 415 here comes from the client itself: the connection count stays at zero, so no server
// answered.
TEST_F(Transport, RequestsThatCannotBeBuiltFailWith415AndSendNothing) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        MetricsData data;
    };
    MetricsData nonFinite = report();
    // JSON has no way to write infinity, so this report cannot be encoded.
    nonFinite.sourceAnalysisMetric.duration = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"non-finite duration", [] {}, nonFinite},
        {"content type with parameters",
         [] {
             QuenmarkApiAPI::setCustomHeaders(
                 {{"Content-Type", "application/json; charset=utf-8"}});
         },
         report()},
        {"base path that is no URL", [] { QuenmarkApiAPI::setBasePath("not a url ::"); }, report()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the content type of the second case would still be set in the third,
        // which could then fail for the wrong reason.
        SetUp();
        c.setUp();
        auto outcome = send(c.data);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.error().code, 415);
        EXPECT_EQ(m_server.connectionCount(), 0);
    }
    // A request that fails while being built must leave no session registered behind it.
    EXPECT_EQ(liveSessions().size(), 0u);
}

TEST_F(Transport, UnknownMethodFailsWith415NamingIt) {
    auto result = run(builder(BodyKind::none, "FETCH", url("/x")));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, 415);
    EXPECT_TRUE(result.error().description().contains(QStringLiteral("FETCH")));
    EXPECT_EQ(m_server.connectionCount(), 0);
    // Method names are matched by case, so even a known method is refused in lower case.
    auto lower = run(builder(BodyKind::none, "post", url("/x")));
    EXPECT_EQ(lower.error().code, 415);
}

// The slash ending the base path and the one starting the endpoint are both kept: "/api/" and
// "/metric" give "/api//metric".
TEST_F(Transport, BasePathIsJoinedAsWritten) {
    QuenmarkApiAPI::setBasePath(url("/api/"));
    send(report());
    ASSERT_EQ(m_server.requests().size(), 1u);
    EXPECT_EQ(m_server.requests()[0].path, "/api//metric");
}

TEST_F(Transport, DroppedResultStillSendsOneRequestAndLateSubscribersGetIt) {
    // A weak pointer owns nothing, so the caller's handle is gone by the end of this statement,
    // and the request has to go out without it.
    std::weak_ptr<MetricResult> weak =
        MetricAPI::sendMetric(report(), QuenmarkApiAPI::apiResponseQueue());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_server.requests().size() == 1; }, 10000));
    // Lets pending events run so that a duplicate request would show up in the count.
    QTest::qWait(0);
    EXPECT_EQ(m_server.requests().size(), 1u);

    auto result = MetricAPI::sendMetric(report(), QuenmarkApiAPI::apiResponseQueue());
    EXPECT_TRUE(QTest::qWaitFor([&] { return result->outcome().has_value(); }, 10000));
    int delivered = 0;
    // The outcome is already there, so the subscriber must be called before `subscribe` returns:
    // the count is checked with no event loop in between.
    result->subscribe([&](const MetricResult::Outcome& outcome) {
        ++delivered;
        EXPECT_TRUE(outcome.ok());
    });
    EXPECT_EQ(delivered, 1);
}

TEST_F(Transport, NoServerIsATransportError) {
    // Relies on nothing listening on port 1. The code -1 sets a failed connection apart from HTTP
    // statuses and from the 415 of an unbuildable request.
    QuenmarkApiAPI::setBasePath(QStringLiteral("http://127.0.0.1:1/api"));
    auto outcome = send(report());
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().code, -1);
}

TEST_F(Transport, GetCarriesParametersInTheQuery) {
    // For a GET the parameters go to the query even when the headers name a JSON content type.
    run(builder(BodyKind::none, "GET", url("/q"), Parameters{{"a", "1"}},
                {{"Content-Type", "application/json"}}));
    ASSERT_EQ(m_server.requests().size(), 1u);
    EXPECT_EQ(m_server.requests()[0].path, "/q?a=1");
    EXPECT_TRUE(m_server.requests()[0].body.isEmpty());
}

TEST_F(Transport, BodiesBecomeResultsByKind) {
    // The byte 0xff never occurs in valid UTF-8. As text it gives a successful but empty string,
    // while the bytes kind hands it over unchanged.
    m_server.setResponse(CannedResponse{200, {}, QByteArray("\xff", 1)});
    auto text = run(builder(BodyKind::text, "GET", url("/t")));
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(std::get<QString>(*text.value().body), QString());
    auto bytes = run(builder(BodyKind::bytes, "GET", url("/b")));
    EXPECT_EQ(std::get<QByteArray>(*bytes.value().body), QByteArray("\xff", 1));

    m_server.setResponse(CannedResponse{200, {}, "{\"k\": [1]}"});
    auto decodable = URLSessionRequestBuilderFactory().getBuilder()(QStringLiteral("GET"),
                                                                    url("/d"), std::nullopt, {});
    auto decoded = run(decodable);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(std::get<nlohmann::json>(*decoded.value().body)["k"][0], 1);

    m_server.setResponse(CannedResponse{200, {}, ""});
    // A decodable request needs a body, so an empty one is an error even with status 200, and the
    // error keeps that status as its code.
    auto empty = run(URLSessionRequestBuilderFactory().getBuilder()(QStringLiteral("GET"),
                                                                    url("/d"), std::nullopt, {}));
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().code, 200);
    EXPECT_FALSE(empty.error().body);
    EXPECT_EQ(std::get<DecodableRequestBuilderError>(empty.error().error).kind,
              DecodableRequestBuilderError::Kind::emptyDataResponse);
}

TEST_F(Transport, RetryAnsweredTrueOnceThenFalseCompletesOnceWithTheSecondAttempt) {
    m_server.setResponse(CannedResponse{500, {}, ""});
    // The retry hook belongs to the concrete class. The cast is unchecked and relies on the
    // factory making that type.
    auto request = std::static_pointer_cast<URLSessionRequestBuilder>(
        builder(BodyKind::none, "GET", url("/r")));
    int asked = 0;
    // The hook is asked after each attempt, the successful one included: the 500 is answered with
    // true, the following 200 with false, hence two questions and two requests but one completion.
    request->setTaskCompletionShouldRetry(
        [&](auto, auto, auto, URLSessionRequestBuilder::RetryDecision decide) {
            ++asked;
            EXPECT_EQ(liveSessions().size(), 1u);
            // The new response is set before deciding, so that the retry cannot meet the old 500.
            if (asked == 1)
                m_server.setResponse(CannedResponse{200, {}, ""});
            decide(asked == 1);
        });
    auto result = run(request);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(m_server.requests().size(), 2u);
    EXPECT_EQ(liveSessions().size(), 0u);
}

TEST_F(Transport, DownloadsStayInsideTheDocumentsFolder) {
    // The documents folder sits one level below this root, so a file that climbs out by one step
    // lands where the final listing sees it.
    pelidor::testing::TemporaryFolder root;
    const std::filesystem::path documents = root.path() / "Documents";
    QuenmarkApiAPI::setDocumentsDirectory(QString::fromStdString(documents.string()));
    struct Case {
        const char* name;
        const char* path;
        const char* disposition;
        const char* stored; // relative to the documents folder; null: refused with 400
    };
    // The URL path becomes folders and the header's filename the file: "/files/x" with "a.txt" is
    // stored as "files/x/a.txt". Without a header the last path segment names the file. A ".." in
    // either place is refused.
    const Case cases[] = {
        {"name from the header", "/files/x", "attachment; filename=a.txt", "files/x/a.txt"},
        {"quoted name", "/files/y", "attachment; filename=\"b.txt\"", "files/y/b.txt"},
        {"no header", "/files/z", nullptr, "files/z"},
        {"dot-dot name", "/files/w", "attachment; filename=..", nullptr},
        {"dot-dot path", "/a/../../x", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CannedResponse response{200, {}, "content"};
        if (c.disposition)
            response.headers.emplace_back("Content-Disposition", c.disposition);
        m_server.setResponse(response);
        auto result = run(builder(BodyKind::file, "GET", url(c.path)));
        if (!c.stored) {
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.error().code, 400);
            continue;
        }
        ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
        const QString expected = QString::fromStdString((documents / c.stored).string());
        EXPECT_EQ(std::get<QUrl>(*result.value().body).toLocalFile(), expected);
        QFile file(expected);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "content");
    }
    // "/a/../../x" would resolve to "x" beside the documents folder, so that folder must be the
    // root's only entry.
    EXPECT_EQ(QDir(QString::fromStdString(root.path().string()))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("Documents")});
}

TEST_F(Transport, CredentialAnswersTheFirstChallengeOnly) {
    // The server answers 401 every time, so a client that kept offering its credential would never
    // finish. Two requests are expected: one without authorization, one with it, and then the 401
    // is reported.
    m_server.setResponse(CannedResponse{401, {{"WWW-Authenticate", "Basic realm=\"r\""}}, ""});
    QuenmarkApiAPI::setCredential(URLCredential{"u", "p"});
    auto request = builder(BodyKind::none, "GET", url("/auth"));
    request->addCredential();
    auto result = run(request);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, 401);
    ASSERT_EQ(m_server.requests().size(), 2u);
    EXPECT_FALSE(m_server.requests()[0].headers.count("authorization"));
    EXPECT_EQ(m_server.requests()[1].headers.at("authorization"), "Basic dTpw");
}

TEST_F(Transport, BuilderHeaders) {
    // A custom header wins over one of the same name given to the builder.
    QuenmarkApiAPI::setCustomHeaders({{"X-Key", "custom"}});
    auto made = builder(BodyKind::none, "GET", url("/h"), std::nullopt, {{"X-Key", "given"}});
    EXPECT_EQ(made->headers().at("X-Key"), "custom");
    // A null value adds no header, and the call returns the same builder for chaining.
    RequestBuilder& same = made->addHeader(QStringLiteral("X-Empty"), QString());
    EXPECT_EQ(&same, made.get());
    EXPECT_FALSE(made->headers().count("X-Empty"));
    // Set after the builder was made, which shows that `addCredential` reads the shared credential
    // when it is called.
    QuenmarkApiAPI::setCredential(URLCredential{"u", "p"});
    made->addCredential();
    EXPECT_EQ(made->credential(), (URLCredential{"u", "p"}));
}

} // namespace
} // namespace quenmarkapi
