/*
 * Checks the about screen's text and what its buttons open. Mail and the opening of documents are
 * replaced by recorders, so no outside program is started.
 */
#include "views/about/AboutViewController.h"
#include "views/sheets/EmailService.h"

#include "common/TemporaryFolder.h"
#include "Pelidor/views/sheets/RecordingMail.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

using testing::RecordingMail;

TEST(AboutViewModel, NoticeLineWritesTheWholeRange) {
    // Equal years are not shortened: 2020 and 2020 still give "2020-2020".
    const std::tuple<unsigned, unsigned, const char*> cases[] = {
        {2020, 2026, "© 2020-2026 Pelidor"}, {2020, 2020, "© 2020-2020 Pelidor"}};
    for (const auto& [from, to, text] : cases) {
        AboutViewModel model{from, to, QStringLiteral("1.3"), QStringLiteral("© "),
                             QStringLiteral("Pelidor")};
        EXPECT_EQ(model.copyrightText(), QString::fromUtf8(text));
    }
}

TEST(AboutScreen, ShowsTheModelAndOpensItsDocuments) {
    testing::TemporaryFolder resources;
    // Only the privacy policy exists in the folder, which leaves the acknowledgements button
    // without a document to open.
    resources.addFile("PrivacyPolicy.pdf", "%PDF-1.4");
    RecordingMail mail;
    std::vector<QUrl> opened;
    // The opener is called with the file's URL and returns true to report that it was opened.
    AboutViewController about(mail, QString::fromStdString(resources.path().string()),
                              [&](const QUrl& url) {
                                  opened.push_back(url);
                                  return true;
                              });
    about.update(AboutViewModel{2020, 2026, QStringLiteral("1.3"), QStringLiteral("Copyright "),
                                QStringLiteral("The Pelidor Authors")});
    EXPECT_EQ(about.copyrightTextField().text(),
              QStringLiteral("Copyright 2020-2026 The Pelidor Authors"));
    EXPECT_EQ(about.buildInfoTextField().text(), QStringLiteral("Build Number: 1.3"));

    about.sendFeedbackButton().click();
    // One mail is requested, with a null QString as its body, which compares equal to an empty
    // one.
    EXPECT_EQ(mail.bodies, std::vector<QString>{QString()});
    about.acknowledgementsButton().click(); // missing: nothing
    EXPECT_TRUE(opened.empty());
    about.privacyPolicyButton().click();
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith(QStringLiteral("/PrivacyPolicy.pdf")));
}

} // namespace
} // namespace pelidor
