/*
 * Presses the header's menu commands, segments and update button and checks which requests reach
 * its delegates, then checks when the labels take over a new view model. One recording object
 * plays both delegates and writes their calls into a single list, so order across them can be
 * compared too. Each test starts with a fresh header that has no delegate until one is set.
 */
#include "views/navigation/HeaderViewController.h"
#include "views/navigation/PanelControlDelegate.h"
#include "views/navigation/UpdateAnalysisDelegate.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelidor {
namespace {

struct RecordingWindow final : PanelControlDelegate, UpdateAnalysisDelegate {
    void setNavigationPanelVisible(bool visible) override {
        calls.push_back(std::string("navigation ") + (visible ? "show" : "hide"));
    }
    void setInformationPanelVisible(bool visible) override {
        calls.push_back(std::string("information ") + (visible ? "show" : "hide"));
    }
    void updateAnalysis() override { calls.push_back("update"); }
    std::vector<std::string> calls;
};

struct Header : ::testing::Test {
    // Declared before the header so that it is destroyed after it, and the header's delegate
    // pointers stay valid throughout.
    RecordingWindow window;
    HeaderViewController header;
};

TEST_F(Header, TheMenuCommandFlipsItsSegmentAndAsksForTheNewState) {
    header.setPanelControlDelegate(&window);
    // The segment starts out selected, so the first toggle must ask to hide the panel.
    ASSERT_TRUE(header.isSegmentSelected(0));
    header.toggleNavigationPanelMenuItemPressed();
    EXPECT_FALSE(header.isSegmentSelected(0));
    header.toggleNavigationPanelMenuItemPressed();
    EXPECT_TRUE(header.isSegmentSelected(0));
    header.toggleInformationPanelMenuItemPressed();
    EXPECT_FALSE(header.isSegmentSelected(1));
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"navigation hide", "navigation show", "information hide"}));

    // Without a delegate the segment still flips.
    header.setPanelControlDelegate(nullptr);
    header.toggleNavigationPanelMenuItemPressed();
    EXPECT_FALSE(header.isSegmentSelected(0));
    EXPECT_EQ(window.calls.size(), 3u);
}

TEST_F(Header, AClickOnASegmentAsksOnlyForItsOwnPanel) {
    header.setPanelControlDelegate(&window);
    // click() acts like a user's press: it flips the segment and triggers the request. Setting a
    // segment from code, further down, changes it without a request.
    header.segmentButton(1).click();
    EXPECT_FALSE(header.isSegmentSelected(1));
    EXPECT_TRUE(header.isSegmentSelected(0));
    header.segmentButton(1).click();
    header.segmentButton(0).click();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"information hide", "information show",
                                                      "navigation hide"}));
    // The main window keeps the segments in step with the panels; nothing is asked.
    header.setSegmentSelected(0, true);
    EXPECT_TRUE(header.isSegmentSelected(0));
    EXPECT_EQ(window.calls.size(), 3u);
}

TEST_F(Header, TheUpdateButtonAsksItsDelegateWhenThereIsOne) {
    header.updateAnalysisButton().click();
    EXPECT_TRUE(window.calls.empty());
    header.setUpdateAnalysisDelegate(&window);
    header.updateAnalysisButton().click();
    EXPECT_EQ(window.calls, std::vector<std::string>{"update"});
    // Qt ignores click() on a disabled button, so the count stays at one.
    header.updateAnalysisButton().setEnabled(false);
    header.updateAnalysisButton().click();
    EXPECT_EQ(window.calls.size(), 1u);
}

TEST_F(Header, TheLabelsShowTheViewModelAtTheNextShow) {
    QWidget frame;
    header.setParent(&frame);
    // Written directly to the label. It survives the first show because no view model has been set
    // yet.
    header.projectTitleLabel().setText("before");
    frame.show();
    QApplication::processEvents();
    EXPECT_EQ(header.projectTitleLabel().text(), "before");
    // Hidden first, so that the new view model arrives while the header is out of sight and only
    // the following show brings it into the labels.
    header.hide();
    header.setViewModel(HeaderViewModel{"<b>App</b>", "/work/App.xcodeproj"});
    EXPECT_EQ(header.projectTitleLabel().text(), "before");
    header.show();
    EXPECT_EQ(header.projectTitleLabel().text(), "<b>App</b>");
    // Plain text makes the tags in the title appear as typed instead of turning it bold.
    EXPECT_EQ(header.projectTitleLabel().textFormat(), Qt::PlainText);
    EXPECT_EQ(header.projectPathLabel().text(), "/work/App.xcodeproj");
    // The frame is destroyed at the end of the test and deletes its children. The header is a
    // fixture member and not heap allocated, so it has to be detached first.
    header.setParent(nullptr);
}

} // namespace
} // namespace pelidor
