/*
 * Checks the feedback mail and the factory that builds workflows, services and sheets. Mail is
 * caught as a URL before it reaches the desktop, then taken apart again to compare its fields. The
 * factory runs a real analysis of a fixture project over a store that notes the file names written
 * to it, which shows that the workflow uses the store it was given.
 */
#include "shell/AppFactory.h"
#include "shell/DesktopEmailService.h"

#include "views/sheets/AnalysisErrorViewController.h"
#include "views/sheets/LoadingViewController.h"
#include "workflow/analysis/InMemoryCrashLocationStore.h"

#include <QDesktopServices>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <mutex>

namespace pelidor {
namespace {

// Catches the mailto: URLs the desktop would open.
class MailCatcher final : public QObject {
    Q_OBJECT

public:
    // The handler is registered for the whole process and is called by name through the
    // meta-object, so `open` must stay a slot. The destructor takes it back, so later mail links
    // no longer come here.
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    std::vector<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

TEST(FeedbackEmail, RecipientSubjectAndBodyArriveUnchanged) {
    MailCatcher catcher;
    // The second body holds characters with a meaning in a URL. Left unescaped, "&cc=x@y" would
    // become a field of its own and "#" would end the query; the third is empty.
    const QString bodies[] = {
        QStringLiteral("Analysis error:\n--------------------\nDetails"),
        QStringLiteral("&cc=x@y #?\nsecond line & more=1; 100%"),
        QString(),
    };
    for (const QString& body : bodies) {
        DesktopEmailService mail(QStringLiteral("feedback@example.org"), QStringLiteral("1.2"));
        EXPECT_TRUE(mail.sendFeedbackEmail(body));
        // Must stop the test on failure, because back() on an empty list is undefined.
        ASSERT_FALSE(catcher.urls.empty());
        const QUrl url = catcher.urls.back();
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(url.path(), QStringLiteral("feedback@example.org"));
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2) << "nothing adds a field";
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                  QStringLiteral("Feedback for Pelidor (V. 1.2)"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
    }
}

// Counts what the analysis writes into the process's store.
class CountingStore final : public CrashLocationStore {
public:
    void setLocation(std::size_t slot, const std::optional<ordalis::Location>& location) override {
        // The lock covers both the list and the forwarded call. Clearing a slot is passed on but
        // not noted, and a location without a file name is noted as an empty string.
        std::lock_guard lock(m_mutex);
        if (location)
            files.push_back(location->filename.value_or(""));
        m_store.setLocation(slot, location);
    }
    void setLine(std::size_t slot, std::int64_t line) override { m_store.setLine(slot, line); }
    std::size_t reserveSlots(std::size_t count) override { return m_store.reserveSlots(count); }
    void releaseSlots(std::size_t first, std::size_t count) override {
        m_store.releaseSlots(first, count);
    }
    std::vector<std::optional<ordalis::Location>> locations() const override {
        return m_store.locations();
    }
    std::vector<std::string> files;

private:
    std::mutex m_mutex;
    InMemoryCrashLocationStore m_store;
};

TEST(AppFactory, EveryRunGetsItsOwnWorkflowWritingIntoTheProcessStore) {
    CountingStore store;
    AppFactory factory(store);
    auto first = factory.makeAnalysisWorkflow();
    auto second = factory.makeAnalysisWorkflow();
    ASSERT_TRUE(first && second);
    // Both workflows are still alive here, so different addresses mean different objects and not
    // reused memory.
    EXPECT_NE(first.get(), second.get());
    auto result = first->runSourceAnalysis(PELIDOR_FIXTURES_DIR "/xcode/Notes/Notes.xcodeproj",
                                           "Notes", QUuid::createUuid());
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(store.files.empty()) << "the analysis named its files in the store";
    EXPECT_NE(factory.makeDemoAnalysisWorkflow(), nullptr);
    auto service = factory.makeAnalysisService();
    EXPECT_EQ(service->allowedFileTypes(), (std::vector<std::string>{"xcodeproj", "xcworkspace"}));
    EXPECT_EQ(service->targets(PELIDOR_FIXTURES_DIR "/xcode/Notes/Notes.xcodeproj").empty(), false);
}

TEST(AppFactory, SheetsAreNewEachTime) {
    InMemoryCrashLocationStore store;
    AppFactory factory(store);
    auto one = factory.makeSplashScreen();
    auto two = factory.makeSplashScreen();
    // As with the workflows, both screens are held while they are compared, so a cached one would
    // show up as equal.
    EXPECT_NE(one.get(), two.get());
    DesktopEmailService mail(QString(), QStringLiteral("1.0"));
    EXPECT_NE(factory.makeAnalysisErrorViewController(mail), nullptr);
}

} // namespace
} // namespace pelidor

#include "ShellTests.moc"
