/*
 * Replaces the real translations for the whole test program with texts that reveal the key and its
 * arguments. A global test environment creates the Qt application and installs the translator
 * before the first test runs, then undoes both in reverse order after the last. Code under test
 * that asks Qt for a translation therefore gets predictable text, whatever language files exist.
 */
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace pelidor {
namespace {

/// Formats that show each key with its arguments: "key(%1|%2)", so the tests see which key was
/// used and what it was given, in order.
class KeyEchoTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* key, const char*, int) const override {
        // Gives the number of placeholders to write for each key that takes arguments. A new key
        // with arguments needs an entry here, or its arguments will not show in the tests.
        static const std::map<std::string, int> argumentCounts = {
            {"tags_tab_add_element_placeholder", 1},
            {"frameworks_tab_add_element_placeholder", 1},
            {"history_tab_cell_moved_single_title", 1},
            {"history_tab_cell_moved_single_text", 2},
            {"history_tab_cell_moved_multiple_title", 1},
            {"history_tab_cell_moved_multiple_text", 3},
            {"history_tab_cell_opened_title", 1},
            {"history_tab_cell_closed_title", 1},
            {"history_tab_cell_selected_single_title", 1},
            {"history_tab_cell_selected_multiple_title", 1},
            {"history_tab_cell_selected_multiple_text", 1},
            {"history_tab_cell_tag_added_title", 1},
            {"history_tab_cell_tag_deleted_title", 1},
            {"history_tab_cell_tag_renamed_text", 2},
            {"history_tab_cell_tag_shown_title", 1},
            {"history_tab_cell_tag_shown_text_multiple", 1},
            {"history_tab_cell_tag_hidden_title", 1},
            {"history_tab_cell_tag_hidden_text_multiple", 1},
            {"history_tab_cell_tagged_element_added_title_single", 1},
            {"history_tab_cell_tagged_element_added_title_multiple", 1},
            {"history_tab_cell_tagged_element_added_text", 2},
            {"history_tab_cell_tagged_element_deleted_title_single", 1},
            {"history_tab_cell_tagged_element_deleted_title_multiple", 1},
            {"history_tab_cell_tagged_element_deleted_text", 2},
            {"history_tab_cell_tagged_element_renamed_text", 3},
            {"history_tab_cell_framework_added_title", 1},
            {"history_tab_cell_framework_deleted_title", 1},
            {"history_tab_cell_framework_renamed_text", 2},
            {"history_tab_cell_framework_entity_added_text", 2},
            {"history_tab_cell_framework_entity_removed_text", 2},
            {"history_tab_cell_framework_entity_renamed_text", 3},
        };
        // The conjunction is joined into longer texts, so it reads as a plain word and not as an
        // echoed key.
        if (std::string(key) == "history_tab_cell_conjunction")
            return QStringLiteral("and");
        const auto found = argumentCounts.find(key);
        // A null string means no translation, and Qt then falls back to the source text. A key
        // without arguments therefore shows as itself, without brackets.
        if (found == argumentCounts.end())
            return {};
        QString format = QString::fromUtf8(key) + u'(';
        // For a count of 3 this builds "%1|%2|%3" inside the brackets. QString::arg fills the
        // places later, so an argument the caller forgets stays visible as its marker.
        for (int i = 1; i <= found->second; ++i)
            format += (i > 1 ? QStringLiteral("|%") : QStringLiteral("%")) + QString::number(i);
        return format + u')';
    }
    // A QTranslator that has loaded no file reports itself as empty. This one makes its texts in
    // code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

class TranslationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
        // Translators are installed on the application object, so that must exist first.
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override {
        // The translator is taken out while the application still exists.
        QCoreApplication::removeTranslator(&m_translator);
        m_application.reset();
    }

private:
    // QCoreApplication keeps a reference to the count and uses the argument array for its whole
    // life, so both are members and not locals of SetUp.
    int m_argc = 1;
    char m_name[32] = "pelidor_annotations_tests";
    // The array ends with a null pointer, as argv does in main, and the name is a writable array
    // because the entries are not const.
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
    KeyEchoTranslator m_translator;
};

// Initialising this variable registers the environment before main runs the tests. GoogleTest
// takes ownership and deletes it, so nothing here may do so. The variable itself is never read.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new TranslationEnvironment);

} // namespace
} // namespace pelidor
