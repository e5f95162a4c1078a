/*
 * Feeds view models to the loading sheet and the error sheet and reads the resulting widgets back
 * without showing either sheet. A loading step decides the status text and whether the path is
 * visible. The error sheet reports its decisions to a delegate and sends feedback through the mail
 * service, both replaced here by recorders whose lists are compared afterwards.
 */
#include "views/sheets/AnalysisErrorViewController.h"
#include "views/sheets/AnalysisErrorViewDelegate.h"
#include "views/widgets/ElidedLabel.h"
#include "views/sheets/EmailService.h"
#include "views/sheets/LoadingViewController.h"
#include "views/widgets/AnimatedLoadingView.h"
#include "Pelidor/views/sheets/RecordingMail.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

TEST(LoadingSheet, EachStepShowsItsStatusAndThePathOnlyWhileAnalysing) {
    struct Case {
        const char* name;
        LoadingStep step;
        const char* status; // the key, as no translation is installed here
        bool pathShown;
    };
    // Path visibility follows the kind of step, not the text: an empty path still counts as shown,
    // while the errors step keeps the analysing status but hides the path.
    const Case cases[] = {
        {"analysing", loading_step::Analyzing{"/p/A.swift"}, "loading_screen_analyzing_text", true},
        {"analysing an empty path", loading_step::Analyzing{""}, "loading_screen_analyzing_text",
         true},
        {"errors", loading_step::AnalysisFinishedWithErrors{}, "loading_screen_analyzing_text",
         false},
        {"visualising", loading_step::Visualizing{}, "loading_screen_visualizing_text", false},
        {"positioning", loading_step::CalculationOfPositioning{}, "loading_screen_positioning_text",
         false},
        {"frameworks", loading_step::StandardFrameworks{}, "loading_screen_frameworks_text", false},
        {"metrics", loading_step::CalculationOfMetrics{}, "loading_screen_metrics_text", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadingViewController sheet;
        sheet.setViewModel(LoadingViewModel::analyzation(c.step));
        EXPECT_EQ(sheet.statusTextField().text(), QString::fromLatin1(c.status));
        // The sheet is never shown, so isVisible() would be false for every child; isVisibleTo()
        // tells whether the label would appear if the sheet did.
        EXPECT_EQ(sheet.filepathTextField().isVisibleTo(&sheet), c.pathShown);
        EXPECT_TRUE(sheet.animatedView().animated());
    }
}

TEST(LoadingSheet, HiddenPathKeepsItsTextAndALongPathIsShortenedInTheMiddle) {
    LoadingViewController sheet;
    const QString path =
        QStringLiteral("/Users/someone/Projects/AVeryLongProjectName/Sources/Deeply/Nested/Folder/"
                       "AndMore/AndEvenMore/TheFileWeAnalyse.swift");
    sheet.setViewModel(LoadingViewModel::analyzation(loading_step::Analyzing{path.toStdString()}));
    // A width of 200 pixels is too narrow for this path, which forces the label to shorten it.
    sheet.filepathTextField().resize(200, 20);
    const QString shown = sheet.filepathTextField().shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/Users"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".swift"))) << shown.toStdString();
    // U+2026 is the ellipsis; together with the intact start and end above, it shows that the cut
    // lies between them.
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    sheet.setViewModel(LoadingViewModel::analyzation(loading_step::Visualizing{}));
    EXPECT_FALSE(sheet.filepathTextField().isVisibleTo(&sheet));
    // text() still gives the full path although the label drew a shortened one and is now hidden,
    // so neither shortening nor a step without a path overwrites it.
    EXPECT_EQ(sheet.filepathTextField().text(), path);
}

using testing::RecordingMail;

// Both decisions go into one list, so a comparison shows which were made and also in what order.
class RecordingDecision final : public AnalysisErrorViewDelegate {
public:
    void continueAnalysis() override { calls.push_back("continue"); }
    void cancelAnalysis() override { calls.push_back("cancel"); }
    std::vector<std::string> calls;
};

TEST(ErrorSheet, ContinueIsOfferedExactlyWhenTheRunCanGoOn) {
    for (bool continuable : {false, true}) {
        RecordingMail mail;
        AnalysisErrorViewController sheet(mail);
        sheet.setErrorViewModel({"<b>Title</b>", "line 1\nline 2", continuable});
        sheet.updateView();
        EXPECT_EQ(sheet.continueButton().isVisibleTo(&sheet), continuable);
        EXPECT_EQ(sheet.titleLabel().text(), QStringLiteral("<b>Title</b>"));
        // With plain text format the tags in the title appear as characters; Qt's automatic
        // detection could otherwise render them as bold text.
        EXPECT_EQ(sheet.titleLabel().textFormat(), Qt::PlainText);
        EXPECT_EQ(sheet.textView().toPlainText(), QStringLiteral("line 1\nline 2"));
    }
}

TEST(ErrorSheet, ButtonsTellTheDelegateAndFeedbackCarriesTheDetails) {
    RecordingMail mail;
    RecordingDecision decision;
    AnalysisErrorViewController sheet(mail);
    sheet.continueButton().click(); // no delegate yet: nothing
    sheet.setDelegate(&decision);
    sheet.setErrorViewModel({"Title", "Details", true});
    sheet.updateView();
    sheet.cancelButton().click();
    sheet.continueButton().click();
    // The click made before setDelegate leaves no trace here: two entries remain, in the order of
    // the later clicks.
    EXPECT_EQ(decision.calls, (std::vector<std::string>{"cancel", "continue"}));

    sheet.sendFeedbackButton().click();
    // Stops the test when nothing was sent, since the next line indexes the first body.
    ASSERT_EQ(mail.bodies.size(), 1u);
    EXPECT_EQ(mail.bodies[0], QStringLiteral("Analysis error:\n--------------------\nDetails\n"
                                             "--------------------\nPlease provide additional "
                                             "information about the problem:"));
    EXPECT_FALSE(sheet.mailMessage().isVisibleTo(&sheet));
    // The recorder now answers false, so the same click that left the message hidden before has to
    // reveal it.
    mail.opens = false;
    sheet.sendFeedbackButton().click();
    EXPECT_TRUE(sheet.mailMessage().isVisibleTo(&sheet))
        << "no mail application: the sheet says so";
}

TEST(ErrorSheet, FeedbackBodyWithoutDetails) {
    // Absent and empty details give the same body: the line between the two rules stays but is
    // empty. The body is built by a static call, so no sheet or mail service is needed.
    const QString fixed = QStringLiteral("Analysis error:\n--------------------\n\n"
                                         "--------------------\nPlease provide additional "
                                         "information about the problem:");
    EXPECT_EQ(AnalysisErrorViewController::feedbackBody(std::nullopt), fixed);
    EXPECT_EQ(AnalysisErrorViewController::feedbackBody(AnalysisErrorViewModel{"t", "", false}),
              fixed);
}

} // namespace
} // namespace pelidor
