/*
 * Tests small widget helpers: the setters that put a translated text on a widget, the editing
 * shortcuts of the text field, the overlay that lets clicks pass, and the stack that lays out from
 * the top. The tests share no fixture, and each builds its own widgets. The translation test
 * installs a translator for the whole application and removes it again, and the shortcut test
 * writes to the application's clipboard, so it first puts a known text there.
 */
#include "views/widgets/ClickThroughView.h"
#include "views/widgets/EditableNSTextField.h"
#include "views/widgets/StackView.h"
#include "views/widgets/ViewLocalization.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pelidor {
namespace {

// Answers one id, like a loaded .qm file would.
class OneKeyTranslator final : public QTranslator {
public:
    // No file is loaded, so the base class would report the translator as empty.
    bool isEmpty() const override { return false; }
    // A null string tells Qt that this translator has no answer. The lookup then falls back to the
    // key itself.
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return qstrcmp(sourceText, "views_test_known_key") == 0 ? QStringLiteral("Known text")
                                                                : QString();
    }
};

TEST(ViewLocalizationTest, SettersWriteTheTranslationOrTheKey) {
    OneKeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QLineEdit field;
    QLabel label;
    QPushButton button;
    QAction action;
    QWidget widget;
    QTabWidget tabs;
    // The tab setters take an index, so one tab has to exist at index 0. The tab widget takes
    // ownership of the page.
    tabs.addTab(new QWidget, QStringLiteral("first"));
    struct Case {
        const char* what;
        std::function<void(const char*)> set;
        std::function<QString()> read;
    };
    // Pairs each setter with the getter of the property it must write, so one loop can cover them
    // all. The closures refer to the widgets above, which live until the test ends.
    const Case cases[] = {
        {"field text", [&](const char* key) { setLocalizedKey(field, key); },
         [&] { return field.text(); }},
        {"field placeholder", [&](const char* key) { setLocalizedPlaceholder(field, key); },
         [&] { return field.placeholderText(); }},
        {"label", [&](const char* key) { setLocalizedKey(label, key); },
         [&] { return label.text(); }},
        {"button", [&](const char* key) { setLocalizedKey(button, key); },
         [&] { return button.text(); }},
        {"action", [&](const char* key) { setLocalizedKey(action, key); },
         [&] { return action.text(); }},
        {"tool tip", [&](const char* key) { setLocalizedToolTip(widget, key); },
         [&] { return widget.toolTip(); }},
        {"tab label", [&](const char* key) { setLocalizedKey(tabs, 0, key); },
         [&] { return tabs.tabText(0); }},
        {"tab tool tip", [&](const char* key) { setLocalizedToolTip(tabs, 0, key); },
         [&] { return tabs.tabToolTip(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set("views_test_known_key");
        EXPECT_EQ(c.read(), QStringLiteral("Known text"));
        // Set after the known key, so the fallback has to replace "Known text" and not merely
        // leave an empty text alone.
        c.set("views_test_untranslated_key");
        EXPECT_EQ(c.read(), QStringLiteral("views_test_untranslated_key"));
    }
    QCoreApplication::removeTranslator(&translator);

    // The text is looked up once: removing the translation later changes nothing.
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("views_test_untranslated_key"));
    // Neither index 5 nor -1 exists. The calls must pass without adding a tab.
    setLocalizedKey(tabs, 5, "views_test_known_key");
    setLocalizedToolTip(tabs, -1, "views_test_known_key");
    EXPECT_EQ(tabs.count(), 1);
}

TEST(EditableNSTextFieldTest, EditingShortcutsWorkWithoutAnEditMenu) {
    EditableNSTextField field;
    QClipboard& clipboard = *QGuiApplication::clipboard();

    field.setText(QStringLiteral("hello world"));
    field.setSelection(0, 5);
    clipboard.setText(QStringLiteral("before"));
    // Sent while "hello" is selected and before the real copy, so the clipboard would change if
    // Shift were ignored.
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard.text(), QStringLiteral("before")) << "Control-Shift-C is not copy";
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), QStringLiteral("hello"));

    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field.selectedText(), QStringLiteral("hello world"));
    // Cutting after select all moves the whole text to the clipboard and empties the field. The
    // two pastes then insert one after the other at the cursor, which doubles the text.
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(clipboard.text(), QStringLiteral("hello world"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("hello worldhello world"));
}

TEST(ClickThroughViewTest, AClickReachesTheWidgetBeneath) {
    struct Case {
        const char* what;
        bool clickThrough;
        int expectedClicks;
    };
    // A plain widget on top swallows the click; the click-through view must not.
    const Case cases[] = {{"click-through view", true, 1}, {"plain widget", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(200, 200);
        auto* button = new QPushButton(QStringLiteral("beneath"), &window);
        button->setGeometry(0, 0, 200, 200);
        QWidget* overlay = c.clickThrough ? new ClickThroughView(&window) : new QWidget(&window);
        // The overlay covers 20 to 180 in both directions and the button the whole window, so the
        // click at (100, 100) falls on both.
        overlay->setGeometry(20, 20, 160, 160);
        overlay->raise();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(button, &QPushButton::clicked);
        // The click goes to the native window, so Qt itself picks the widget under the point. Sent
        // directly to the button, it would skip the overlay and prove nothing.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
        EXPECT_EQ(clicked.count(), c.expectedClicks);
    }
}

TEST(ClickThroughViewTest, PaintsARoundedRectangleWithBorderAndBackground) {
    ClickThroughView view;
    view.resize(100, 60);
    view.setBackgroundColor(QColor(0x20, 0x80, 0xC0));
    view.setBorderColor(QColor(0xFF, 0x00, 0x00));
    view.setBorderWidth(4);
    view.setCornerRadius(12);
    const QImage image = view.grab().toImage();
    // The three points are the middle, a point inside the 4 pixel top border, and the corner
    // pixel, which the radius of 12 leaves unpainted.
    EXPECT_EQ(image.pixelColor(50, 30), QColor(0x20, 0x80, 0xC0));
    EXPECT_EQ(image.pixelColor(50, 1), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corner is rounded off";

    // A negative width and a radius that is not a number both become 0.
    view.setBorderWidth(-3);
    view.setCornerRadius(NAN);
    EXPECT_EQ(view.borderWidth(), 0.0);
    EXPECT_EQ(view.cornerRadius(), 0.0);
}

TEST(StackViewTest, ArrangedWidgetsStartAtTheTop) {
    StackView stack;
    stack.stackLayout().setSpacing(6);
    auto* first = new QLabel(QStringLiteral("first"));
    auto* second = new QLabel(QStringLiteral("second"));
    first->setFixedHeight(20);
    second->setFixedHeight(30);
    stack.addArrangedSubview(first);
    stack.addArrangedSubview(second);
    // Much higher than the 20 + 6 + 30 = 56 that the content needs. The rest must stay below the
    // labels instead of being spread between them.
    stack.resize(200, 400);
    // Laid out without a window: the offscreen platform cannot take a window's size hints.
    stack.stackLayout().activate();
    EXPECT_EQ(first->parentWidget(), &stack);
    EXPECT_EQ(first->y(), 0);
    // The first height of 20 plus the spacing of 6.
    EXPECT_EQ(second->y(), 26);
}

} // namespace
} // namespace pelidor
