/*
 * Pins the JSON form of actions and of history entries, in writing and in reading. A table pairs
 * each kind of action with its exact JSON, and a row's position in it is also the index stored
 * under "rawValue"; the payloads follow under up to three keys in a fixed order. Further tests
 * feed in damaged JSON and compare the error's kind, path and wording, then look at equality and
 * at the range of offsets. The entry tests at the end rest on the same encoding, since an entry
 * nests its action under "type" and passes its own path down for error messages.
 */
#include "content/ActionModel.h"
#include "content/ActionType.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace pelidor;
using ordalis::JsonError;
using Json = nlohmann::json;

namespace {

using A = ActionType;

const NodeIdentifier idA{"App/Sources/A"};
const NodeIdentifier idB{"App/Sources/B"};

// One value of every case, each payload distinct, with the JSON it must be written as.
struct Case {
    ActionType type;
    Json json;
};

// Row order matters: the test below expects row i to have raw value i, so a new case belongs at
// its own index and not simply at the end of its group.
std::vector<Case> everyCase() {
    // nlohmann::json turns a braced list into an object only if every element is a two-item list
    // that starts with a string. So this is an object with one key, while {a, b} further down
    // stays an array of two objects.
    const Json a = {{"fullPath", idA.fullPath}};
    const Json b = {{"fullPath", idB.fullPath}};
    return {
        {A::Moved{{idA, idB}, QPointF(1.5, -2.25)},
         {{"rawValue", 0}, {"associatedValue", {a, b}}, {"secondAssociatedValue", {1.5, -2.25}}}},
        {A::Opened{idA}, {{"rawValue", 1}, {"associatedValue", a}}},
        {A::Closed{idB}, {{"rawValue", 2}, {"associatedValue", b}}},
        {A::Selected{{idB, idA}}, {{"rawValue", 3}, {"associatedValue", {b, a}}}},
        {A::TagAdded{"t"}, {{"rawValue", 4}, {"associatedValue", "t"}}},
        {A::TagDeleted{"u"}, {{"rawValue", 5}, {"associatedValue", "u"}}},
        {A::TagRenamed{"old", "new"},
         {{"rawValue", 6}, {"associatedValue", "old"}, {"secondAssociatedValue", "new"}}},
        {A::TagShown{"t", 4},
         {{"rawValue", 7}, {"associatedValue", "t"}, {"secondAssociatedValue", 4}}},
        {A::TagHidden{"t", -3},
         {{"rawValue", 8}, {"associatedValue", "t"}, {"secondAssociatedValue", -3}}},
        {A::TaggedElementsAdded{{"x", "y"}, "t"},
         {{"rawValue", 9}, {"associatedValue", {"x", "y"}}, {"secondAssociatedValue", "t"}}},
        {A::TaggedElementsDeleted{{"y"}, "t"},
         {{"rawValue", 10}, {"associatedValue", {"y"}}, {"secondAssociatedValue", "t"}}},
        {A::TaggedElementRenamed{"x", "z", "t"},
         {{"rawValue", 11},
          {"associatedValue", "x"},
          {"secondAssociatedValue", "z"},
          {"thirdAssociatedValue", "t"}}},
        {A::FrameworkAdded{"F"}, {{"rawValue", 12}, {"associatedValue", "F"}}},
        {A::FrameworkRemoved{"G"}, {{"rawValue", 13}, {"associatedValue", "G"}}},
        {A::FrameworkRenamed{"F", "G"},
         {{"rawValue", 14}, {"associatedValue", "F"}, {"secondAssociatedValue", "G"}}},
        {A::FrameworkEntityAdded{"E", "F"},
         {{"rawValue", 15}, {"associatedValue", "E"}, {"secondAssociatedValue", "F"}}},
        {A::FrameworkEntityRemoved{"E", "G"},
         {{"rawValue", 16}, {"associatedValue", "E"}, {"secondAssociatedValue", "G"}}},
        {A::FrameworkEntityRenamed{"E", "D", "F"},
         {{"rawValue", 17},
          {"associatedValue", "E"},
          {"secondAssociatedValue", "D"},
          {"thirdAssociatedValue", "F"}}},
    };
}

TEST(ActionTypeTests, EveryCaseWritesItsPayloadsInPositionAndReadsBackEqual) {
    const auto cases = everyCase();
    // A case added without a row here, or a row without a case, stops the test at this count
    // before the positions are compared.
    ASSERT_EQ(cases.size(), ActionType::caseCount);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].type.rawValue(), static_cast<int>(i));
        const auto written = cases[i].type.toJson();
        ASSERT_TRUE(written.ok());
        EXPECT_EQ(written.value(), cases[i].json);
        // Reading starts from the expected JSON and not from what was just written, so a mistake
        // made alike in the writer and the reader, such as two swapped keys, cannot cancel itself
        // out.
        const auto read = ActionType::fromJson(cases[i].json);
        ASSERT_TRUE(read.ok()) << read.error().description();
        EXPECT_EQ(read.value(), cases[i].type);
        // No other case reads as equal.
        for (std::size_t j = 0; j < cases.size(); ++j) {
            // The row itself is left out; the comparison covers every other row, which also
            // catches a reader that picks the wrong case for a similar payload.
            if (j != i) {
                EXPECT_FALSE(read.value() == cases[j].type) << j;
            }
        }
    }
}

// Two kinds of fault are told apart by their path. An unknown index or an absent payload concerns
// the action as a whole, so the path is empty and the detail carries the index, as in
// missingValue(11). A payload that is there but malformed is reported at its own key.
TEST(ActionTypeTests, ReadingFaultsNameTheirCause) {
    struct Failure {
        const char* name;
        Json json;
        // Holds the kind, the path relative to the action and the detail text.
        JsonError expected;
    } failures[] = {
        {"index past the cases",
         {{"rawValue", 18}, {"associatedValue", "t"}},
         {JsonError::Kind::unknownValue, "", "unknownValue(18)"}},
        {"negative index",
         {{"rawValue", -1}},
         {JsonError::Kind::unknownValue, "", "unknownValue(-1)"}},
        {"index as a string",
         {{"rawValue", "3"}, {"associatedValue", Json::array()}},
         {JsonError::Kind::typeMismatch, "rawValue", "expected an integer"}},
        {"no index",
         {{"associatedValue", "t"}},
         {JsonError::Kind::keyNotFound, "", "no key \"rawValue\""}},
        {"third value missing",
         {{"rawValue", 11}, {"associatedValue", "x"}, {"secondAssociatedValue", "z"}},
         {JsonError::Kind::valueNotFound, "", "missingValue(11)"}},
        {"null payload",
         {{"rawValue", 4}, {"associatedValue", nullptr}},
         {JsonError::Kind::valueNotFound, "", "missingValue(4)"}},
        {"first missing before second is looked at",
         {{"rawValue", 7}, {"secondAssociatedValue", "no"}},
         {JsonError::Kind::valueNotFound, "", "missingValue(7)"}},
        {"payload of the wrong type",
         {{"rawValue", 7}, {"associatedValue", "t"}, {"secondAssociatedValue", "4"}},
         {JsonError::Kind::typeMismatch, "secondAssociatedValue", "expected an integer"}},
        {"identifier without its path",
         {{"rawValue", 1}, {"associatedValue", Json::object()}},
         {JsonError::Kind::keyNotFound, "associatedValue", "no key \"fullPath\""}},
        {"offset of one number",
         {{"rawValue", 0}, {"associatedValue", Json::array()}, {"secondAssociatedValue", {1.0}}},
         {JsonError::Kind::dataCorrupted, "secondAssociatedValue", "expected two numbers"}},
        {"offset as an object",
         {{"rawValue", 0},
          {"associatedValue", Json::array()},
          {"secondAssociatedValue", {{"x", 1}}}},
         {JsonError::Kind::typeMismatch, "secondAssociatedValue", "expected an array"}},
        {"not an object", Json::array(), {JsonError::Kind::typeMismatch, "", "expected an object"}},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        const auto read = ActionType::fromJson(failure.json);
        // An ASSERT leaves the whole test, not just this row, because error() may be read only
        // after a failed result.
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), failure.expected) << read.error().description();
    }
    // The index 18 is one past the last case, 17. The path handed in by the caller lands in front
    // of the bracketed detail, which is how a fault deep in a document names its place.
    EXPECT_EQ(ActionType::CodingError::unknownValue(18).jsonError("history[3].type").description(),
              "unknown value: history[3].type (unknownValue(18))");
}

TEST(ActionTypeTests, EdgeValuesSurviveAndExtraKeysAreIgnored) {
    // A move of no nodes must still write its first payload as an empty array. Left out or null,
    // it would be refused on reading as a missing value.
    const ActionType emptyMove = A::Moved{{}, QPointF(0, 0)};
    const Json written = emptyMove.toJson().value();
    EXPECT_EQ(written["associatedValue"], Json::array());
    EXPECT_EQ(written["secondAssociatedValue"], Json::array({0.0, 0.0}));
    EXPECT_EQ(ActionType::fromJson(written).value(), emptyMove);

    // Zero is a value like any other here and must not be taken for an absent second payload.
    const ActionType shownNone = A::TagShown{"t", 0};
    EXPECT_EQ(ActionType::fromJson(shownNone.toJson().value()).value(), shownNone);

    // A TagAdded has one payload, so the reader must not look at the third key even though other
    // cases use that name, nor stumble over a null under a key it does not know.
    const Json extra = {
        {"rawValue", 4}, {"associatedValue", "t"}, {"thirdAssociatedValue", 9}, {"other", nullptr}};
    EXPECT_EQ(ActionType::fromJson(extra).value(), ActionType(A::TagAdded{"t"}));
}

// Covers a changed element, a shorter list and a different case. In the last pair the two
// spellings differ in their bytes, 5 against 6 in UTF-8, so a plain byte comparison would fail it.
TEST(ActionTypeTests, EqualityComparesEveryPayloadValue) {
    EXPECT_EQ(ActionType(A::Selected{{idA, idB}}), ActionType(A::Selected{{idA, idB}}));
    EXPECT_NE(ActionType(A::Selected{{idA, idB}}), ActionType(A::Selected{{idA, idA}}));
    EXPECT_NE(ActionType(A::Selected{{idA, idB}}), ActionType(A::Selected{{idA}}));
    // The payload is the same "t" on both sides, so only the case can make them differ.
    EXPECT_NE(ActionType(A::TagAdded{"t"}), ActionType(A::TagDeleted{"t"}));
    // Points compare exactly, not within Qt's tolerance.
    EXPECT_NE(ActionType(A::Moved{{idA}, QPointF(1.0, 2.0)}),
              ActionType(A::Moved{{idA}, QPointF(1.0, 2.0 + 1e-13)}));
    // Canonically equivalent names are the same name.
    EXPECT_EQ(ActionType(A::TagAdded{"caf\u00e9"}), ActionType(A::TagAdded{"cafe\u0301"}));
}

// Both coordinates may run from -1e9 to 1e9, bounds included. The path names the offending one: x
// = -1e308 gives "[0]", a NaN in y gives "[1]". The prefix "history[0].type" is passed in and has
// to come back unchanged in front.
TEST(ActionTypeTests, AnOffsetOutsideTheDrawableRangeIsRefusedBothWaysAtTheSameKey) {
    struct OffsetCase {
        const char* name;
        QPointF offset;
        const char* path; // empty: written and read
    } cases[] = {
        {"not a number", QPointF(1.0, std::numeric_limits<double>::quiet_NaN()),
         "history[0].type.secondAssociatedValue[1]"},
        {"beyond the range", QPointF(-1e308, 0.0), "history[0].type.secondAssociatedValue[0]"},
        {"at its edge", QPointF(-1e9, 1e9), ""},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ActionType move = A::Moved{{idA}, c.offset};
        const auto written = move.toJson("history[0].type");
        // Put together by hand, since toJson refuses the very offsets that the reader has to be
        // tried with. The extra braces around "fullPath" make a list of one identifier.
        nlohmann::json stored = {{"rawValue", 0},
                                 {"associatedValue", {{{"fullPath", "A"}}}},
                                 {"secondAssociatedValue", {c.offset.x(), c.offset.y()}}};
        const auto read = ActionType::fromJson(stored, "history[0].type");
        // The row at the edge has to pass in both directions, which is what makes the bounds
        // inclusive.
        if (std::string(c.path).empty()) {
            EXPECT_TRUE(written.ok());
            EXPECT_TRUE(read.ok());
            continue;
        }
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().kind, JsonError::Kind::invalidValue);
        EXPECT_EQ(written.error().codingPath, c.path);
        // NaN has no JSON form: the text would hold null, refused as a wrong type.
        if (!std::isnan(c.offset.y())) {
            // Reached with -1e308, a finite number that JSON can hold, so here the reader's own
            // range check has to refuse it.
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.error().codingPath, c.path);
        }
    }
}

// The two entries differ in the undone flag, in their closures and later in wasPersisted, and
// still count as equal.
TEST(ActionModelTests, EntriesAreEqualByTypeAndDateOnly) {
    const Date date{100.25};
    ActionModel undone(
        A::TagAdded{"t"}, date, true, [] {}, [] {});
    const ActionModel done(A::TagAdded{"t"}, date, false);
    EXPECT_EQ(undone, done);
    undone.wasPersisted = true;
    EXPECT_EQ(undone, done);
    // 100.25 and 100.5 are both exact in binary, so the difference is a real one and not a matter
    // of rounding.
    EXPECT_NE(ActionModel(A::TagAdded{"t"}, Date{100.5}), done);
    EXPECT_NE(ActionModel(A::TagAdded{"u"}, date), done);
    EXPECT_NE(ActionModel(A::TaggedElementsAdded{{"a", "b"}, "t"}, date),
              ActionModel(A::TaggedElementsAdded{{"a", "c"}, "t"}, date));
}

TEST(ActionModelTests, ReadEntryKeepsTypeDateAndFlagButNoClosures) {
    ActionModel action(
        A::TagShown{"t", 2}, Date{123456.789}, true, [] {}, [] {});
    // Set before writing to show that the flag is not stored: the JSON below has exactly three
    // keys, and the entry read back has it false again.
    action.wasPersisted = true;
    const Json json = action.toJson().value();
    EXPECT_EQ(
        json,
        Json({{"type", {{"rawValue", 7}, {"associatedValue", "t"}, {"secondAssociatedValue", 2}}},
              {"date", 123456.789},
              {"isUndone", true}}));
    // Goes through text and not just through the Json value, so the date 123456.789 also has to
    // survive being printed and parsed.
    const auto read = ActionModel::fromJson(Json::parse(json.dump()));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read.value(), action);
    // Entry equality ignores the flags and closures, so each of them needs a check of its own.
    EXPECT_TRUE(read.value()->isUndone);
    EXPECT_FALSE(read.value()->wasPersisted);
    EXPECT_FALSE(read.value()->execute);
    EXPECT_FALSE(read.value()->inverse);
}

// Takes away one key at a time, then sets it to null. A null is reported at the key itself, for
// instance "history[2].date".
TEST(ActionModelTests, EveryKeyIsRequired) {
    const Json full = ActionModel(A::TagAdded{"t"}, Date{1.0}).toJson().value();
    for (const char* key : {"type", "date", "isUndone"}) {
        SCOPED_TRACE(key);
        Json missing = full;
        missing.erase(key);
        EXPECT_EQ(ActionModel::fromJson(missing, "history[2]").error().kind,
                  JsonError::Kind::keyNotFound);
        Json null = full;
        null[key] = nullptr;
        EXPECT_EQ(ActionModel::fromJson(null, "history[2]").error().codingPath,
                  std::string("history[2].") + key);
    }
    Json badType = full;
    // A fault inside the nested action comes up through the entry with ".type" added to the
    // entry's path.
    badType["type"]["rawValue"] = 18;
    EXPECT_EQ(ActionModel::fromJson(badType, "history[3]").error().description(),
              "unknown value: history[3].type (unknownValue(18))");
    // JSON has no form for NaN, so the write has to fail instead of storing something that could
    // not be read.
    EXPECT_FALSE(ActionModel(A::TagAdded{"t"}, Date{std::nan("")}).toJson().ok());
}

} // namespace
