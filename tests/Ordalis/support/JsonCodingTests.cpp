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
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    auto result = parseJson(deep);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, JsonError::Kind::dataCorrupted);
    EXPECT_TRUE(parseJson(std::string(200, '[') + std::string(200, ']')).ok());
}

TEST(JsonCoding, BracketsInStringsDoNotCountAsNesting) {
    const std::string brackets(1000, '[');
    auto result = parseJson("[\"\\\"" + brackets + "\", {\"k\": \"}}" + brackets + "\"}]");
    ASSERT_TRUE(result.ok()) << result.error().description();
    EXPECT_EQ(result->at(0).get<std::string>(), "\"" + brackets);
}

TEST(JsonCoding, WritingANonFiniteNumberFails) {
    auto result = encodeJson([] {
        nlohmann::json j;
        j["x"] = encodeNumber(std::numeric_limits<double>::infinity(), "x");
        return j;
    });
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, JsonError::Kind::invalidValue);
    EXPECT_EQ(result.error().codingPath, "x");
}
