/*
 * Checks that tags and frameworks keep their fields through JSON, that their readers are strict
 * about keys and types, and how frameworks compare and sort. Each record is written, compared with
 * a literal and read back; the strictness test then takes the written form as its valid starting
 * point and spoils one key at a time. Equality and order of frameworks are tested together because
 * they disagree on purpose: two frameworks may differ while neither is less than the other.
 */
#include "content/Framework.h"
#include "content/Tag.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace pelidor;
using ordalis::JsonError;
using Json = nlohmann::json;

namespace {

TEST(TagTests, WritesEveryKeyAndReadsBack) {
    // The options set isEditable to false and createdByFramework to true, as the literal below
    // shows; isOpen is left at its default.
    Tag tag("Views", TagOptions::frameworkCompanion());
    tag.isVisible = false;
    // Mixed case and out of order, so a writer or reader that sorted the names would fail here.
    tag.taggedElements = {"Zeta", "alpha", "Beta"};
    const Json json = tag.toJson();
    EXPECT_EQ(json, Json::parse(R"({"title":"Views","isVisible":false,"isOpen":false,
        "taggedElements":["Zeta","alpha","Beta"],"isEditable":false,"createdByFramework":true})"));
    const auto read = Tag::fromJson(json);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value()->title, "Views");
    EXPECT_FALSE(read.value()->isVisible);
    EXPECT_EQ(read.value()->taggedElements, tag.taggedElements);
    EXPECT_FALSE(read.value()->isEditable);
    EXPECT_TRUE(read.value()->createdByFramework);

    const Tag empty("t");
    // No names must give [], not null, because the reader refuses a null for this key.
    EXPECT_EQ(empty.toJson()["taggedElements"], Json::array());
    EXPECT_TRUE(Tag::fromJson(empty.toJson()).value()->taggedElements.empty());
}

TEST(FrameworkTests, WritesEveryKeyAndReadsBackEqual) {
    Framework framework("Core Location");
    framework.entityNames = {"CLLocation", "CLHeading"};
    framework.isOpen = true;
    EXPECT_EQ(framework.toJson(), Json::parse(R"({"name":"Core Location",
        "entityNames":["CLLocation","CLHeading"],"isOpen":true})"));
    EXPECT_EQ(*Framework::fromJson(framework.toJson()).value(), framework);
    const Framework empty("E");
    EXPECT_EQ(empty.toJson()["entityNames"], Json::array());
    EXPECT_EQ(*Framework::fromJson(empty.toJson()).value(), empty);
}

// Both records fail on a missing key, a null or a wrong type, and ignore extra keys.
TEST(TagAndFrameworkTests, EveryKeyIsRequiredAndExtraKeysAreIgnored) {
    Tag tag("t");
    Framework framework("F");
    struct Record {
        const char* name;
        Json json;
        // A plain function pointer is enough, since the lambdas capture nothing. It hides that the
        // two fromJson functions return different types.
        bool (*reads)(const Json&);
    } records[] = {
        {"tag", tag.toJson(), [](const Json& json) { return Tag::fromJson(json).ok(); }},
        {"framework", framework.toJson(),
         [](const Json& json) { return Framework::fromJson(json).ok(); }},
    };
    for (const Record& record : records) {
        SCOPED_TRACE(record.name);
        Json extra = record.json;
        extra["extra"] = {1, 2};
        EXPECT_TRUE(record.reads(extra));
        // The loop runs over the stored record while each fault goes into a fresh copy, so exactly
        // one key is wrong at a time and the iteration is not disturbed.
        for (const auto& [key, value] : record.json.items()) {
            SCOPED_TRACE(key);
            Json missing = record.json;
            missing.erase(key);
            EXPECT_FALSE(record.reads(missing));
            Json null = record.json;
            null[key] = nullptr;
            EXPECT_FALSE(record.reads(null));
            Json wrong = record.json;
            // Strings are replaced by a number and everything else by a string, so the value has
            // the wrong type for each key.
            wrong[key] = value.is_string() ? Json(1) : Json("1");
            EXPECT_FALSE(record.reads(wrong));
        }
    }
    Json badElement = tag.toJson();
    badElement["taggedElements"] = {"a", 2};
    // The index is part of the path: the 2 is the second name, hence [1], and the caller's
    // "tags[1]" stands before it.
    EXPECT_EQ(Tag::fromJson(badElement, "tags[1]").error().codingPath, "tags[1].taggedElements[1]");
}

TEST(FrameworkTests, EqualityTakesEveryFieldOrderOnlyTheName) {
    Framework a("F");
    a.entityNames = {"A", "B"};
    Framework reordered = a;
    reordered.entityNames = {"B", "A"};
    Framework opened = a;
    opened.isOpen = true;
    EXPECT_EQ(a, Framework(a));
    EXPECT_NE(a, reordered);
    EXPECT_NE(a, opened);
    // Only the name decides the order, so `a` and `opened` are neither less nor greater, though
    // they are not equal. With both `<` false, `<=` and `>=` must hold.
    EXPECT_FALSE(a < opened);
    EXPECT_FALSE(opened < a);
    EXPECT_TRUE(a <= opened);
    EXPECT_TRUE(a >= opened);

    // Names order by character code, not by alphabet: capitals come before small letters, and a
    // name before its own extension. In the last pair f is U+0066, below U+00E9; compared in the
    // decomposed form, e (U+0065) would come before f and turn the result round.
    struct Case {
        const char* lower;
        const char* higher;
    } cases[] = {{"Zeta", "alpha"}, {"Map", "MapKit"}, {"B", "a"}, {"caff", "cafe\u0301"}};
    // The last pair orders by the composed form, where e + U+0301 is U+00E9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lower);
        EXPECT_TRUE(Framework(c.lower) < Framework(c.higher));
        EXPECT_FALSE(Framework(c.higher) < Framework(c.lower));
        EXPECT_TRUE(Framework(c.higher) > Framework(c.lower));
    }
    // Canonically equivalent names are equal and never less.
    EXPECT_EQ(Framework("caf\u00e9"), Framework("cafe\u0301"));
    EXPECT_FALSE(Framework("caf\u00e9") < Framework("cafe\u0301"));

    std::vector<FrameworkPtr> frameworks;
    for (const char* name : {"b", "B", "a", "A"})
        frameworks.push_back(std::make_shared<Framework>(name));
    // Compares the frameworks pointed to; without this function the pointers themselves would be
    // sorted, by address.
    std::sort(frameworks.begin(), frameworks.end(),
              [](const FrameworkPtr& x, const FrameworkPtr& y) { return *x < *y; });
    std::string order;
    for (const auto& framework : frameworks)
        order += framework->name;
    EXPECT_EQ(order, "ABab");
}

} // namespace
