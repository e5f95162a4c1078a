/*
 * Follows the about window from the first request through reuse and closing to a new window,
 * reading its texts and fixed size from the real widget. A second test compares the provider's
 * version and year with the build and the clock.
 */
#include "shell/AboutWindowPresenter.h"

#include "support/BuildInfo.h"
#include "views/about/AboutViewController.h"
#include "views/sheets/EmailService.h"

#include "common/QtMessageRecorder.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

// Reports success and sends nothing; the presenter needs a mail service to be constructed.
class NoMail final : public EmailService {
public:
    bool sendFeedbackEmail(const QString&) override { return true; }
};

TEST(AboutWindow, OneWindowAtATimeWithTheBuildsVersionAndThisYear) {
    // Raising the window is all the offscreen platform has to say, once per request.
    const testing::QtMessageRecorder recorder;
    NoMail mail;
    AboutWindowPresenter presenter(mail, AboutInfoProvider(), QStringLiteral("© "),
                                   QStringLiteral("Pelidor"), QString());
    presenter.showAboutWindow();
    QWidget* first = presenter.aboutWindow();
    ASSERT_NE(first, nullptr);
    presenter.showAboutWindow();
    EXPECT_EQ(presenter.aboutWindow(), first);
    auto* about = dynamic_cast<AboutViewController*>(first);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->buildInfoTextField().text(),
              QStringLiteral("Build Number: ") + BuildInfo::version());
    EXPECT_EQ(about->copyrightTextField().text(),
              QStringLiteral("© 2020-%1 Pelidor").arg(QDate::currentDate().year()));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_FALSE(first->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(first->minimumSize(), first->maximumSize()) << "fixed size";

    first->close(); // deleted on close: the next request builds a new window
    // No event loop runs in this test, so the deletion that close() leaves pending has to be
    // delivered by hand before the presenter can be asked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(presenter.aboutWindow(), nullptr);
    presenter.showAboutWindow();
    EXPECT_NE(presenter.aboutWindow(), nullptr);
    // The recorder was created before the first request, so an unexpected Qt message from any step
    // above fails here.
    for (const testing::QtMessage& message : recorder.messages())
        EXPECT_EQ(message.text, "This plugin does not support raise()") << message;
}

TEST(AboutInfoProvider, TheBuildsVersionAndTheCurrentYear) {
    AboutInfoProvider provider;
    EXPECT_EQ(provider.version(), BuildInfo::version());
    EXPECT_EQ(provider.currentYear(), static_cast<unsigned>(QDate::currentDate().year()));
}

} // namespace
} // namespace pelidor
