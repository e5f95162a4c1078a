/*
 * Checks how ActionViewModelConverterImpl turns a recorded action into the card shown for it:
 * title, description, date, badge and fading. Each test builds an ActionModel, converts it and
 * compares fields of the resulting ActionViewModel. Expected texts are keys followed by their
 * arguments in brackets, separated by "|", so the tests check which key is chosen and what is
 * passed to it, and not the wording. The converter gets its locale and time zone from outside,
 * which keeps the date texts the same on every machine.
 */
#include "annotations/history/ActionViewModelConverterImpl.h"

#include "support/ColorText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pelidor {
namespace {

/// 2001-01-01 13:05:09 UTC.
constexpr Date someDate{47109.0};

// Fixes US English and UTC. The sample date is 47109 seconds into 2001, that is 13 * 3600 + 5 * 60
// + 9, and would read differently in another time zone.
struct ConverterFixture {
    ActionViewModelConverterImpl converter{QLocale(QLocale::English, QLocale::UnitedStates),
                                           QTimeZone::utc()};

    // Converts an action of the given type at the sample date. The undone state goes through the
    // constructor, while the persisted state is a field set afterwards.
    ActionViewModel convert(ActionType type, bool undone = false, bool persisted = false) const {
        ActionModel action(std::move(type), someDate, undone);
        action.wasPersisted = persisted;
        return converter.convert(action);
    }
};

std::vector<NodeIdentifier> ids(std::initializer_list<const char*> paths) {
    std::vector<NodeIdentifier> result;
    for (const char* path : paths)
        result.push_back(NodeIdentifier{path});
    return result;
}

TEST(ActionViewModelConverterTests, UndoneAndStoredEntriesAreFaded) {
    struct Case {
        const char* name;
        bool undone;
        bool persisted;
        double alpha;
        bool struck;
    };
    // Either state fades the card to 0.6, and both together still give 0.6, so the factor is not
    // applied twice. Striking the text depends on the undone state alone.
    const Case cases[] = {
        {"new", false, false, 1.0, false},
        {"undone", true, false, 0.6, true},
        {"stored", false, true, 0.6, false},
        {"stored undone", true, true, 0.6, true},
    };
    const ConverterFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ActionViewModel card =
            f.convert(ActionType::TagRenamed{"old", "new"}, c.undone, c.persisted);
        EXPECT_EQ(card.alphaValue, c.alpha);
        EXPECT_EQ(card.title, (StyledText{"history_tab_cell_tag_renamed_title", c.struck}));
        EXPECT_EQ(card.description,
                  (StyledText{"history_tab_cell_tag_renamed_text(old|new)", c.struck}));
        // The hour 13 appears as 01 with PM, because the format uses a twelve-hour clock with two
        // digits.
        EXPECT_EQ(card.dateString, (StyledText{"01/01/2001 01:05:09 PM", c.struck}));
        EXPECT_EQ(card.typeString, "history_tab_cell_tag_type") << "the badge is never struck";
    }
}

// Nodes are named by the last part of their path: "M/G/Node" gives "Node", and a trailing slash is
// ignored, so "M/B/" gives "B" and "M/" gives "M". Lists join their last two names with "and" and
// the earlier ones with commas, as in "A, B and C". An empty list gives an empty argument.
TEST(ActionViewModelConverterTests, TextsByCase) {
    struct Case {
        const char* name;
        ActionType type;
        // The two texts are written out in full for each case. An empty description means that the
        // title already says everything, as for an opened node or a single selected one.
        std::string title;
        std::string description;
    };
    // Offsets have two decimals. 0.125 is exact in binary and lies halfway, and it is expected as
    // 0.12, not 0.13; a value that is not finite gives an empty argument. Watch the plural at
    // zero: moved and selected nodes and shown or hidden tags use the "multiple" key for 0,
    // whereas deleting no tagged elements uses the "single" key with the count 0.
    const Case cases[] = {
        {"moved one", ActionType::Moved{ids({"M/G/Node"}), QPointF(12.5, -3)},
         "history_tab_cell_moved_single_title(Node)",
         "history_tab_cell_moved_single_text(12.50|-3.00)"},
        {"moved three", ActionType::Moved{ids({"M/A", "M/B/", "C"}), QPointF(0.125, 1)},
         "history_tab_cell_moved_multiple_title(3)",
         "history_tab_cell_moved_multiple_text(A, B and C|0.12|1.00)"},
        {"moved none", ActionType::Moved{{}, QPointF(1, 2)},
         "history_tab_cell_moved_multiple_title(0)",
         "history_tab_cell_moved_multiple_text(|1.00|2.00)"},
        {"moved by a non-finite offset", ActionType::Moved{ids({"A"}), QPointF(NAN, 1)},
         "history_tab_cell_moved_single_title(A)", "history_tab_cell_moved_single_text(|1.00)"},
        {"opened", ActionType::Opened{NodeIdentifier{"M/G"}}, "history_tab_cell_opened_title(G)",
         ""},
        {"closed", ActionType::Closed{NodeIdentifier{"M/"}}, "history_tab_cell_closed_title(M)",
         ""},
        {"selected one", ActionType::Selected{ids({"M/A"})},
         "history_tab_cell_selected_single_title(A)", ""},
        {"selected none", ActionType::Selected{{}}, "history_tab_cell_selected_multiple_title(0)",
         ""},
        {"selected two", ActionType::Selected{ids({"M/A", "M/B"})},
         "history_tab_cell_selected_multiple_title(2)",
         "history_tab_cell_selected_multiple_text(A and B)"},
        {"tag added", ActionType::TagAdded{"T"}, "history_tab_cell_tag_added_title(T)", ""},
        {"tag deleted", ActionType::TagDeleted{"T"}, "history_tab_cell_tag_deleted_title(T)", ""},
        {"tag shown, one", ActionType::TagShown{"T", 1}, "history_tab_cell_tag_shown_title(T)",
         "history_tab_cell_tag_shown_text_single"},
        {"tag shown, none", ActionType::TagShown{"T", 0}, "history_tab_cell_tag_shown_title(T)",
         "history_tab_cell_tag_shown_text_multiple(0)"},
        {"tag hidden, one", ActionType::TagHidden{"T", 1}, "history_tab_cell_tag_hidden_title(T)",
         "history_tab_cell_tag_hidden_text_single"},
        {"tag hidden, four", ActionType::TagHidden{"T", 4}, "history_tab_cell_tag_hidden_title(T)",
         "history_tab_cell_tag_hidden_text_multiple(4)"},
        {"elements added, one", ActionType::TaggedElementsAdded{{"A"}, "T"},
         "history_tab_cell_tagged_element_added_title_single(1)",
         "history_tab_cell_tagged_element_added_text(T|A)"},
        {"elements added, two", ActionType::TaggedElementsAdded{{"A", "B"}, "T"},
         "history_tab_cell_tagged_element_added_title_multiple(2)",
         "history_tab_cell_tagged_element_added_text(T|A and B)"},
        {"elements deleted, none", ActionType::TaggedElementsDeleted{{}, "T"},
         "history_tab_cell_tagged_element_deleted_title_single(0)",
         "history_tab_cell_tagged_element_deleted_text(T|)"},
        {"elements deleted, three", ActionType::TaggedElementsDeleted{{"A", "B", "C"}, "T"},
         "history_tab_cell_tagged_element_deleted_title_multiple(3)",
         "history_tab_cell_tagged_element_deleted_text(T|A, B and C)"},
        {"element renamed", ActionType::TaggedElementRenamed{"old", "new", "T"},
         "history_tab_cell_tagged_element_renamed_title",
         "history_tab_cell_tagged_element_renamed_text(old|T|new)"},
        {"framework added", ActionType::FrameworkAdded{"F"},
         "history_tab_cell_framework_added_title(F)", ""},
        {"framework removed", ActionType::FrameworkRemoved{"F"},
         "history_tab_cell_framework_deleted_title(F)", ""},
        {"framework renamed", ActionType::FrameworkRenamed{"F", "G"},
         "history_tab_cell_framework_renamed_title",
         "history_tab_cell_framework_renamed_text(F|G)"},
        {"entity added", ActionType::FrameworkEntityAdded{"E", "F"},
         "history_tab_cell_framework_entity_added_title",
         "history_tab_cell_framework_entity_added_text(E|F)"},
        {"entity removed", ActionType::FrameworkEntityRemoved{"E", "F"},
         "history_tab_cell_framework_entity_removed_title",
         "history_tab_cell_framework_entity_removed_text(E|F)"},
        {"entity renamed", ActionType::FrameworkEntityRenamed{"old", "new", "F"},
         "history_tab_cell_framework_entity_renamed_title",
         "history_tab_cell_framework_entity_renamed_text(old|F|new)"},
    };
    const ConverterFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The action is neither undone nor persisted here, so just the texts are compared;
        // striking has its own test above.
        const ActionViewModel card = f.convert(c.type);
        EXPECT_EQ(card.title.text, c.title);
        EXPECT_EQ(card.description.text, c.description);
    }
}

TEST(ActionViewModelConverterTests, BadgesFollowTheKindOfAction) {
    const RgbColor black{0, 0, 0, 1};
    const RgbColor white{1, 1, 1, 1};
    struct Case {
        ActionType type;
        const char* key;
        RgbColor text;
        const char* background;
    };
    // The actions are left without names or nodes, since the badge depends on the kind alone. Tag
    // and tagged element actions share one badge, and so do framework and framework entity
    // actions. Selected and framework badges have equal colors and differ by their key.
    const Case cases[] = {
        {ActionType::Moved{}, "history_tab_cell_moved_type", black, "#8498bf"},
        {ActionType::Opened{}, "history_tab_cell_opened_type", black, "#c2d7f2"},
        {ActionType::Closed{}, "history_tab_cell_closed_type", black, "#bacbd9"},
        {ActionType::Selected{}, "history_tab_cell_selected_type", white, "#1d3240"},
        {ActionType::TagAdded{}, "history_tab_cell_tag_type", black, "#f2e0d0"},
        {ActionType::TaggedElementRenamed{}, "history_tab_cell_tag_type", black, "#f2e0d0"},
        {ActionType::FrameworkAdded{}, "history_tab_cell_framework_type", white, "#1d3240"},
        {ActionType::FrameworkEntityRenamed{}, "history_tab_cell_framework_type", white, "#1d3240"},
    };
    const ConverterFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const ActionViewModel card = f.convert(c.type);
        EXPECT_EQ(card.typeString, c.key);
        EXPECT_EQ(card.typeTextColor, c.text);
        // The card holds a color and not its hex text, so the expected string is parsed before the
        // comparison.
        EXPECT_EQ(card.typeBackgroundColor, colorFromHexString(c.background));
    }
}

TEST(ActionViewModelConverterTests, TheDateFormatHasEveryFieldInTheLocalesOrder) {
    struct Case {
        QLocale locale;
        const char* format;
    };
    // The locale decides the order and the separators of day, month and year. The rest is the same
    // for all three: two-digit fields, a four-digit year, and a twelve-hour time with its marker,
    // even for German. In Qt's notation "AP" asks for capitals, while "Ap" leaves the case to the
    // locale.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "MM/dd/yyyy hh:mm:ss AP"},
        {QLocale(QLocale::German, QLocale::Germany), "dd.MM.yyyy hh:mm:ss Ap"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "yyyy/MM/dd hh:mm:ss Ap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The format comes from a static function of the locale, so no converter is needed to
        // check it.
        EXPECT_EQ(ActionViewModelConverterImpl::dateFormat(c.locale), QString(c.format));
    }
}

TEST(ActionViewModelConverterTests, ADateOutsideTheCalendarGivesAnEmptyText) {
    const ConverterFixture f;
    // 1e300 seconds is far beyond any date that Qt can represent. The card must still be made,
    // with an empty date text in place of a wrong date.
    ActionModel action(ActionType::TagAdded{"T"}, Date{1e300});
    EXPECT_EQ(f.converter.convert(action).dateString.text, "");
}

} // namespace
} // namespace pelidor
