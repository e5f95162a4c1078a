/*
 * Checks how a whole document is written as JSON text, how it is read back and how a fault in
 * either direction is reported. Most tests start from one filled document and damage it in a
 * single place, either in its JSON before reading or in its objects before writing, then compare
 * the kind, path or wording of the error. The small helpers record an unexpected result themselves
 * and hand back an empty value, so the calling test has to check what it gets before going
 * further. Reading from raw data differs from reading text in that a failure is also printed as a
 * Qt warning.
 */
#include "content/AnalysisContent.h"

#include "common/QtMessageRecorder.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

using namespace pelidor;
using ordalis::JsonError;
using Json = nlohmann::json;

namespace {

// A set, so the comparison does not depend on the order in which the keys were written.
std::set<std::string> keysOf(const Json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.insert(key);
    return keys;
}

// Uses EXPECT because a GoogleTest ASSERT cannot be used in a function that returns a value. After
// a failed write the result is a null Json, which then fails the caller's comparisons.
Json written(const AnalysisContent& content) {
    const auto text = content.toJsonText();
    EXPECT_TRUE(text.ok()) << text.error().description();
    return text.ok() ? Json::parse(text.value()) : Json();
}

// Null after a failed read, so callers assert on the pointer before they look inside.
std::shared_ptr<AnalysisContent> read(const Json& json) {
    auto content = AnalysisContent::fromJsonText(json.dump());
    EXPECT_TRUE(content.ok()) << content.error().description();
    return content.ok() ? content.value() : nullptr;
}

// If the text reads after all, that is recorded and a default error is returned, since a
// successful result has no error to take.
JsonError readError(const std::string& text) {
    const auto content = AnalysisContent::fromJsonText(text);
    EXPECT_FALSE(content.ok());
    return content.ok() ? JsonError{} : content.error();
}

// A content with a graph node, its metrics, two tags, a framework and three history entries.
std::shared_ptr<AnalysisContent> filledContent() {
    auto content = std::make_shared<AnalysisContent>("/p/App.xcodeproj", "App");
    content->setSourcePath("/kept");
    auto node = NodeViewModel::create(NodeIdentifier{"App"}, 1.5, 2.5, 0, 0, 100.0, 100.0, "App",
                                      NodeType::module, 1);
    content->graphViewModel = GraphViewModel({node}, {});
    // The same set object is used for the node and for the whole project; the document is later
    // compared by value, not by identity.
    auto set = std::make_shared<const MetricSet>(
        "ContentFactory", Date{30.0}, MetricSetSortIndex::content,
        std::vector<Metric>{Metric{"metric_files_name", "d", 2.0, std::nullopt}});
    content->informationViewModel = InformationViewModel{
        {NodeInformationViewModel{NodeIdentifier{"App"}, NodeType::module, {set}}}, {set}};
    auto first = std::make_shared<Tag>("T");
    // Deliberately unsorted: the order has to survive the round trip.
    first->taggedElements = {"b", "a"};
    // Both tags are named "T" and differ in their options, so a reader that merged tags by name
    // would lose one.
    content->tags = {first, std::make_shared<Tag>("T", TagOptions::frameworkCompanion())};
    content->frameworks = {std::make_shared<Framework>("F")};
    content->frameworks[0]->entityNames = {"E"};
    // Later tests address these by position: 0 is the TagAdded, 1 the Moved and 2 the
    // FrameworkAdded. Only the first is undone, which lets a lost or misplaced flag show up.
    content->history = {
        std::make_shared<ActionModel>(ActionType::TagAdded{"T"}, Date{20.5}, true),
        std::make_shared<ActionModel>(ActionType::Moved{{NodeIdentifier{"App"}}, QPointF(3, 4)},
                                      Date{10.25}),
        std::make_shared<ActionModel>(ActionType::FrameworkAdded{"F"}, Date{5.0}),
    };
    return content;
}

// A view model that is not set leaves its key out, and does not write a null. The lists are
// written even when empty, because the reader insists on their keys.
TEST(AnalysisContentTests, FreshContentWritesSevenKeysAndReadsBack) {
    AnalysisContent demo(true);
    AnalysisContent project("/p/App.xcodeproj", "App");
    for (const AnalysisContent* content : {&demo, &project}) {
        SCOPED_TRACE(content->projectPath());
        const Json json = written(*content);
        EXPECT_EQ(keysOf(json), (std::set<std::string>{"projectPath", "targetName", "sourcePath",
                                                       "mock", "tags", "frameworks", "history"}));
        EXPECT_EQ(json["tags"], Json::array());
        const auto back = read(json);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->projectPath(), content->projectPath());
        EXPECT_EQ(back->targetName(), content->targetName());
        // Neither constructor sets a source path, and an empty one is still written and read as a
        // string.
        EXPECT_EQ(back->sourcePath(), "");
        EXPECT_EQ(back->mock(), content->mock());
        EXPECT_FALSE(back->projectStructureViewModel);
        EXPECT_FALSE(back->graphViewModel);
        EXPECT_FALSE(back->informationViewModel);
        EXPECT_TRUE(back->tags.empty() && back->frameworks.empty() && back->history.empty());
    }
}

TEST(AnalysisContentTests, FilledContentReadsBackWithPersistedHistory) {
    const auto content = filledContent();
    const Json json = written(*content);
    // The seven fixed keys, plus the graph and the information; the outline is not set and so has
    // no key.
    EXPECT_EQ(json.size(), 9u);
    const auto back = read(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sourcePath(), "/kept");
    ASSERT_TRUE(back->graphViewModel);
    EXPECT_EQ(back->graphViewModel->nodesAsList.size(), 1u);
    ASSERT_TRUE(back->informationViewModel);
    EXPECT_EQ(*back->informationViewModel, *content->informationViewModel);
    ASSERT_EQ(back->tags.size(), 2u);
    // Compared as a vector, so "b" has to stay ahead of "a".
    EXPECT_EQ(back->tags[0]->taggedElements, (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(back->tags[1]->createdByFramework);
    ASSERT_EQ(back->frameworks.size(), 1u);
    EXPECT_EQ(*back->frameworks[0], *content->frameworks[0]);
    ASSERT_EQ(back->history.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(*back->history[i], *content->history[i]);
        // Equality of entries covers type and date only, so the undone flag is compared
        // separately.
        EXPECT_EQ(back->history[i]->isUndone, content->history[i]->isUndone);
        // The document's reader marks every entry as persisted. An entry read on its own comes
        // back with the flag false, so the marking happens at this level.
        EXPECT_TRUE(back->history[i]->wasPersisted);
    }
    // Written back unchanged.
    EXPECT_EQ(written(*back), json);
}

// The first table holds faults that must stop the reading, the loop after it holds forms in which
// a view model may be absent. A graph given as an array is an error, while a null graph is simply
// no graph.
TEST(AnalysisContentTests, RequiredKeysAndOptionalViewModels) {
    const Json full = written(*filledContent());
    struct Case {
        const char* key;
        Json value; // replaces the key's value; a discarded value removes the key
        JsonError::Kind expected;
    } cases[] = {
        {"projectPath", Json(Json::value_t::discarded), JsonError::Kind::keyNotFound},
        {"targetName", 3, JsonError::Kind::typeMismatch},
        {"sourcePath", nullptr, JsonError::Kind::valueNotFound},
        {"mock", "true", JsonError::Kind::typeMismatch},
        {"tags", Json(Json::value_t::discarded), JsonError::Kind::keyNotFound},
        {"frameworks", Json::object(), JsonError::Kind::typeMismatch},
        {"history", Json(Json::value_t::discarded), JsonError::Kind::keyNotFound},
        {"graphViewModel", Json::array(), JsonError::Kind::typeMismatch},
        {"informationViewModel", "", JsonError::Kind::typeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Json json = full;
        // A discarded value stands for removing the key. Null could not serve as that mark,
        // because it is itself one of the replacements tried, for "sourcePath".
        if (c.value.is_discarded())
            json.erase(c.key);
        else
            json[c.key] = c.value;
        const JsonError error = readError(json.dump());
        EXPECT_EQ(error.kind, c.expected) << error.description();
    }
    // Null and a missing key have to mean the same, and the rest of the document must still be
    // read in full.
    for (const Json& view : {Json(nullptr), Json(Json::value_t::discarded)}) {
        Json json = full;
        for (const char* key : {"graphViewModel", "informationViewModel"}) {
            if (view.is_discarded())
                json.erase(key);
            else
                json[key] = view;
        }
        // A key the reader does not know is ignored and does not fail the document.
        json["unknown"] = {{"x", 1}};
        const auto back = read(json);
        ASSERT_TRUE(back);
        EXPECT_FALSE(back->graphViewModel);
        EXPECT_FALSE(back->informationViewModel);
        EXPECT_EQ(back->history.size(), 3u);
    }
}

// Each row changes one value deep inside a good document. The JSON pointer and the reported path
// name the same place in two notations: /tags/1/isOpen becomes tags[1].isOpen. Faults of an action
// stop at ".type", with the index of the case in the detail.
TEST(AnalysisContentTests, NestedFaultsNameTheirKeyPath) {
    const Json full = written(*filledContent());
    struct Case {
        const char* name;
        Json::json_pointer pointer;
        Json value;
        const char* description;
    } cases[] = {
        {"unknown action", Json::json_pointer("/history/2/type/rawValue"), 18,
         "unknown value: history[2].type (unknownValue(18))"},
        {"missing payload", Json::json_pointer("/history/0/type/associatedValue"), nullptr,
         "value not found: history[0].type (missingValue(4))"},
        {"tag flag", Json::json_pointer("/tags/1/isOpen"), 1,
         "type mismatch: tags[1].isOpen (expected a boolean)"},
        {"framework entity", Json::json_pointer("/frameworks/0/entityNames/0"), false,
         "type mismatch: frameworks[0].entityNames[0] (expected a string)"},
        {"graph node", Json::json_pointer("/graphViewModel/nodesAsList/0/title"), 7,
         "type mismatch: graphViewModel.nodesAsList[0].title (expected a string)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json json = full;
        // Overwrites just this value in a fresh copy, so a row never sees the damage done by
        // another.
        json[c.pointer] = c.value;
        EXPECT_EQ(readError(json.dump()).description(), c.description);
    }
}

TEST(AnalysisContentTests, BadBytesGiveNoContentAndPrintTheError) {
    // Nesting this deep has to end in an ordinary error, not in an exhausted stack.
    const std::string nested(100000, '[');
    struct Case {
        const char* name;
        std::string data;
    } cases[] = {
        {"not JSON", "\x89PNG\r\n\x1a\n\0\0"},
        {"truncated", written(*filledContent()).dump().substr(0, 200)},
        {"empty", ""},
        {"an array", "[]"},
        {"nested 100,000 deep", nested},
        {"objects nested 100,000 deep",
         [] {
             // Each turn opens an object as the value of the one before, which tries nested
             // objects as well as the nested arrays above.
             std::string text;
             for (int i = 0; i < 100000; ++i)
                 text += "{\"tags\":";
             return text;
         }()},
        {"257 levels inside a tag", "{\"tags\":[" + std::string(255, '[') + "]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row and before the call, so it holds only the messages of this one
        // read.
        const pelidor::testing::QtMessageRecorder recorder;
        const auto content = AnalysisContent::fromData(c.data);
        ASSERT_FALSE(content.ok());
        // The message is Qt text: bytes that are not UTF-8 come back as replacement characters.
        const std::string description =
            QString::fromStdString(content.error().description()).toStdString();
        const pelidor::testing::QtMessage expected{QtWarningMsg, "pelidor", description};
        // Comparing the whole list demands exactly one message: a second warning would fail as
        // surely as none.
        EXPECT_EQ(recorder.messages(), std::vector<pelidor::testing::QtMessage>{expected});
    }
    // The counterpart: a document that reads well must print nothing.
    const pelidor::testing::QtMessageRecorder recorder;
    EXPECT_TRUE(AnalysisContent::fromData(written(AnalysisContent(false)).dump()).ok());
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(AnalysisContentTests, NonFiniteNumberOrMissingRecordFailsTheWrite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda converts to only if it captures nothing; that
        // is why the bad number arrives as an argument.
        void (*spoil)(AnalysisContent&, double);
        const char* codingPath;
    } cases[] = {
        {"history date", [](AnalysisContent& c, double v) { c.history[1]->date = Date{v}; },
         "history[1].date"},
        {"move offset",
         [](AnalysisContent& c, double v) {
             // std::get throws unless the second history entry holds a Moved. Spoiling x puts the
             // fault at index 0 of the offset.
             std::get<ActionType::Moved>(c.history[1]->type.value).byOffset.setX(v);
         },
         "history[1].type.secondAssociatedValue[0]"},
        {"graph node",
         [](AnalysisContent& c, double v) { c.graphViewModel->nodesAsList[0]->width = v; },
         "graphViewModel.nodesAsList[0].width"},
        {"project metric",
         [](AnalysisContent& c, double v) {
             // The sets are shared as const and cannot be changed in place, so the list is
             // replaced by one with a new set.
             c.informationViewModel->projectWideMetricSets = {std::make_shared<const MetricSet>(
                 "ContentFactory", Date{1.0}, MetricSetSortIndex::content,
                 std::vector<Metric>{Metric{"n", "d", v, std::nullopt}})};
         },
         "informationViewModel.projectWideMetricSets[0].metrics[0].value"},
        {"missing tag", [](AnalysisContent& c, double) { c.tags[1] = nullptr; }, "tags[1]"},
    };
    for (const Case& c : cases) {
        // Infinity has to be refused just like NaN. nlohmann::json would print both as null, and
        // the text would then hold a null where the reader wants a number.
        for (const double value : {nan, std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(c.name);
            // Built again for each value, since spoiling changes the document for good.
            auto content = filledContent();
            c.spoil(*content, value);
            const auto text = content->toJsonText();
            ASSERT_FALSE(text.ok());
            EXPECT_EQ(text.error().kind, JsonError::Kind::invalidValue);
            // The path must lead to the exact number or record, for example "history[1].date",
            // through every level that was being written.
            EXPECT_EQ(text.error().codingPath, c.codingPath);
        }
    }
}

} // namespace
