/*
 * Checks how JSON text turns into either a value or a JsonError that carries a kind, a coding path
 * and a message. Decoding cases run through readPoint, which hands a reader function to
 * decodeJson; cases about nesting and duplicate keys mostly call parseJson directly, and the last
 * test goes the other way through encodeJson. Failures arrive as a Result value, so the tests
 * compare fields of the error instead of expecting an exception.
 */
#include <ordalis/support/JsonCoding.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace ordalis;

namespace {

struct Point {
    double x;
    std::string name;
};

// A braced initializer is evaluated left to right, so x is read before name; that order settles
// which fault counts as the first.
Result<Point, JsonError> readPoint(std::string_view text) {
    return decodeJson(text, [](const JsonDecoder& d) {
        d.requireObject();
        return Point{d.field("x").number(), d.field("name").string()};
    });
}

} // namespace

TEST(JsonCoding, ReportsTheKindAndPathOfTheFirstFault) {
    struct Case {
        const char* text;
        JsonError::Kind kind;
        // The empty path is the root. A missing key is reported at the object that lacks it, so a
        // text without x gives "", while an x of the wrong type or null gives "x".
        const char* path;
    } cases[] = {
        {"[]", JsonError::Kind::typeMismatch, ""},
        {"{\"name\":\"a\"}", JsonError::Kind::keyNotFound, ""},
        {"{\"x\":\"1\",\"name\":\"a\"}", JsonError::Kind::typeMismatch, "x"},
        {"{\"x\":null,\"name\":\"a\"}", JsonError::Kind::valueNotFound, "x"},
        {"{\"x\":1,", JsonError::Kind::dataCorrupted, ""},
        {"", JsonError::Kind::dataCorrupted, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = readPoint(c.text);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, c.kind);
        EXPECT_EQ(result.error().codingPath, c.path);
    }
    auto good = readPoint("{\"x\":2.5,\"name\":\"p\",\"extra\":[1]}");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good->x, 2.5);
}

TEST(JsonCoding, RefusesDeepNestingWithoutCrashing) {
    // The brackets balance, so depth is the sole reason to refuse. With the 200 levels accepted
    // below, the limit lies somewhere between 200 and 100,000.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    auto result = parseJson(deep);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, JsonError::Kind::dataCorrupted);
    EXPECT_TRUE(parseJson(std::string(200, '[') + std::string(200, ']')).ok());
}

TEST(JsonCoding, AKeyTwiceInOneObjectIsRefusedNamingIt) {
    struct Case {
        const char* text;
        const char* path; // empty: parsed
        const char* message;
    } cases[] = {
        {R"({"a":1,"a":null})", "a", "duplicate key \"a\""},
        {R"({"a":{"b":1},"c":[{"d":1},{"e":2,"e":3}]})", "c[1].e", "duplicate key \"e\""},
        {R"([1,[2,{"k":1,"k":1}]])", "[1][1].k", "duplicate key \"k\""},
        {R"({"a":{"x":1},"b":{"x":1},"c":[{"x":1},{"x":1}]})", "", ""},
        {R"({"a":1,"A":2,"a ":3})", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = parseJson(c.text);
        // An empty path and message together mark a text that must parse; the value is then
        // compared with the library's own parse, to show that the duplicate check alters nothing.
        if (std::string(c.path).empty() && std::string(c.message).empty()) {
            EXPECT_TRUE(result.ok()) << result.error().description();
            EXPECT_EQ(result.value(), nlohmann::json::parse(c.text));
            continue;
        }
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, JsonError::Kind::dataCorrupted);
        EXPECT_EQ(result.error().codingPath, c.path);
        EXPECT_EQ(result.error().message, c.message);
    }
    // The decoding entry refuses it the same way.
    EXPECT_EQ(readPoint(R"({"x":1,"name":"a","x":2})").error().codingPath, "x");
}

TEST(JsonCoding, BracketsInStringsDoNotCountAsNesting) {
    const std::string brackets(1000, '[');
    // The first string starts with an escaped quote. A scan that took it for the end of the string
    // would count the brackets after it as nesting.
    auto result = parseJson("[\"\\\"" + brackets + "\", {\"k\": \"}}" + brackets + "\"}]");
    ASSERT_TRUE(result.ok()) << result.error().description();
    EXPECT_EQ(result->at(0).get<std::string>(), "\"" + brackets);
}

TEST(JsonCoding, WritingANonFiniteNumberFails) {
    auto result = encodeJson([] {
        nlohmann::json j;
        // JSON has no infinity. The second argument is the path that the error reports.
        j["x"] = encodeNumber(std::numeric_limits<double>::infinity(), "x");
        return j;
    });
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, JsonError::Kind::invalidValue);
    EXPECT_EQ(result.error().codingPath, "x");
}
