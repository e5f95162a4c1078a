/*
 * Checks the small value records behind an entity: dependencies with their type and location,
 * method calls and generic parameters. Equality and ordering are tested apart because they look at
 * different things, so two values can tie in the order without being equal. The JSON tests first
 * pin the exact text written, then feed text to the readers and check what they accept. Bad input
 * goes through the shared expectJsonError helper, which compares the error kind and the path to
 * the fault.
 */
#include <ordalis/model/DependencyConnection.h>
#include <ordalis/model/GenericParameter.h>
#include <ordalis/model/Location.h>
#include <ordalis/model/MethodCall.h>
#include <ordalis/model/StructuralDependencyType.h>

#include <nlohmann/json.hpp>

#include "Ordalis/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ordalis;
using Type = StructuralDependencyType;
using UseCase = StructuralDependencyUseCase;

namespace {

// The default origin and location are parts that dependency equality leaves out, so a test passes
// them just when it wants to show that or needs them in the output.
DependencyConnection connection(std::string dependency, Type type, std::string origin = "O",
                                Location location = {}) {
    return DependencyConnection(std::move(origin), std::move(dependency), std::move(type),
                                std::move(location));
}

} // namespace

TEST(DependencyConnection, EqualityAndHashIgnoreOriginLocationAndOriginalDestination) {
    // The two agree on name and type alone; origin, file, line and, after the assignment below,
    // original destination all differ.
    auto a = connection("X", Type::aggregation("x"), "A", Location("a.swift", 1));
    auto b = connection("X", Type::aggregation("x"), "B", Location("b.swift", 9));
    b.originalDestination = "Elsewhere";
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    // The use case is part of the type, so the same inner name "v" is not enough for equality.
    EXPECT_NE(connection("X", Type::use(UseCase::localVariable, "v")),
              connection("X", Type::use(UseCase::methodParameter, "v")));
    EXPECT_NE(connection("X", Type::aggregation("x")), connection("Y", Type::aggregation("x")));
}

TEST(StructuralDependencyType, EqualityComparesOnlyThePayloadOfItsCase) {
    // A shared name does not make different kinds equal, as the row with aggregation "n" and use
    // "n" shows.
    struct Case {
        Type a;
        Type b;
        bool equal;
    } cases[] = {
        {Type::inheritance(), Type::inheritance(), true},
        {Type::inheritance(), Type::unknown(), false},
        {Type::aggregation("a"), Type::aggregation("a"), true},
        {Type::aggregation("a"), Type::aggregation("b"), false},
        {Type::use(UseCase::cast, "n"), Type::use(UseCase::cast, "n"), true},
        {Type::use(UseCase::cast, "n"), Type::use(UseCase::methodCall, "n"), false},
        {Type::aggregation("n"), Type::use(UseCase::localVariable, "n"), false},
        // "é" precomposed and decomposed are one name.
        {Type::aggregation("caf\xC3\xA9"), Type::aggregation("cafe\xCC\x81"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.description() + " vs " + c.b.description());
        EXPECT_EQ(c.a == c.b, c.equal);
        if (c.equal) {
            // Matters most for the last row: its two spellings of one name have different bytes,
            // so a hash over the raw bytes would break the rule that equal values hash alike.
            EXPECT_EQ(c.a.hash(), c.b.hash());
        }
    }
}

TEST(DependencyConnection, OrdersByNameThenKindThenInnerName) {
    // Ascending order for one dependency name.
    const std::vector<DependencyConnection> ascending = {
        connection("X", Type::inheritance()),
        connection("X", Type::aggregation("a")),
        connection("X", Type::aggregation("b")),
        connection("X", Type::use(UseCase::localVariable, "z")),
        connection("X", Type::use(UseCase::methodParameter, "a")),
        connection("X", Type::use(UseCase::methodCall, "a")),
        connection("X", Type::use(UseCase::genericParameter, "a")),
        connection("X", Type::use(UseCase::cast, "a")),
        connection("X", Type::use(UseCase::cast, "b")),
        connection("X", Type::unknown()),
    };
    // Compares neighbours in both directions, so a tie between two entries fails as well as a
    // wrong order. The bound is written i + 1 < size so that the last index used stays inside the
    // list.
    for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
        SCOPED_TRACE(ascending[i].type.description());
        EXPECT_LT(ascending[i], ascending[i + 1]);
        EXPECT_FALSE(ascending[i + 1] < ascending[i]);
    }
    // The dependency name comes first: unknown sorts last among the kinds, yet "A" with unknown
    // still precedes "B" with inheritance.
    EXPECT_LT(connection("A", Type::unknown()), connection("B", Type::inheritance()));
    // Pairs that must tie. The first differs in origin, which has no say in the order.
    struct Unordered {
        DependencyConnection a;
        DependencyConnection b;
    } unordered[] = {
        {connection("X", Type::inheritance(), "P"), connection("X", Type::inheritance(), "Q")},
        {connection("X", Type::use(UseCase::cast, "n")),
         connection("X", Type::use(UseCase::cast, "n"))},
    };
    for (const auto& c : unordered) {
        EXPECT_FALSE(c.a < c.b);
        EXPECT_FALSE(c.b < c.a);
        EXPECT_TRUE(c.a <= c.b);
        EXPECT_TRUE(c.a >= c.b);
    }
    // The whole part 2 matches the raw value of a use, and the 3 matches the place of
    // genericParameter among the use cases above, counted from zero. The comparison allows for
    // rounding in the fraction.
    EXPECT_DOUBLE_EQ(connection("X", Type::use(UseCase::genericParameter, "")).sortID(), 2.3);
}

TEST(Location, TextOrderingAndEquality) {
    // The file part keeps its trailing comma and space even when no line follows, so callers that
    // print a location without a line get "in a.swift, ".
    struct Case {
        Location location;
        const char* text;
    } texts[] = {
        {Location(), ""},
        {Location("a.swift", std::nullopt), "in a.swift, "},
        {Location(std::nullopt, 7), "on line 7"},
        {Location("a.swift", 12), "in a.swift, on line 12"},
    };
    for (const auto& c : texts)
        EXPECT_EQ(c.location.description(), c.text);

    EXPECT_LT(Location(), Location("a.swift", std::nullopt));
    EXPECT_LT(Location("a.swift", std::nullopt), Location("a.swift", 1));
    EXPECT_LT(Location("a.swift", 9), Location("b.swift", 1));
    EXPECT_FALSE(Location("a.swift", 2) < Location("a.swift", 2));
    // Absent and 0 order alike but are not equal.
    EXPECT_FALSE(Location("a", 0) < Location("a", std::nullopt));
    EXPECT_FALSE(Location("a", std::nullopt) < Location("a", 0));
    // Sorting may leave these two in either order, so code that looks for duplicates must use
    // equality and not a tie under <.
    EXPECT_NE(Location("a", 0), Location("a", std::nullopt));
    // Neither side has a line, so the filename alone has to make the hashes differ.
    EXPECT_NE(Location("a", std::nullopt).hash(), Location(std::nullopt, std::nullopt).hash());
    EXPECT_EQ(Location("a", 3).hash(), Location("a", 3).hash());
}

TEST(RecordJson, WritesTheTabledKeys) {
    // Keys come out in alphabetical order, which makes the dumps comparable as text. Absent
    // optional values leave no key, and inheritance and unknown write no associatedValue. The
    // method call row needs the x delimiter because "func g()" is followed by a quote, and that
    // pair would end a plain raw string.
    struct Case {
        nlohmann::json written;
        const char* expected;
    } cases[] = {
        {Location().toJson(), "{}"},
        {Location("a.swift", 4).toJson(), R"({"filename":"a.swift","line":4})"},
        {Type::inheritance().toJson(), R"({"rawValue":0})"},
        {Type::unknown().toJson(), R"({"rawValue":3})"},
        {Type::aggregation("x").toJson(), R"({"associatedValue":"x","rawValue":1})"},
        {Type::use(UseCase::cast, "f").toJson(),
         R"({"associatedValue":"f","rawValue":2,"useCase":"cast"})"},
        {connection("X", Type::inheritance(), "A").toJson(),
         R"({"dependency":"X","location":{},"origin":"A","type":{"rawValue":0}})"},
        {MethodCall("f", "func g()", Location(std::nullopt, 2)).toJson(),
         R"x({"containingFunctionName":"func g()","location":{"line":2},"name":"f"})x"},
        {GenericParameter("T", Type::use(UseCase::genericParameter, "T"), {}).toJson(),
         R"({"location":{},"name":"T","type":{"associatedValue":"T","rawValue":2,)"
         R"("useCase":"genericParameter"}})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written.dump(), c.expected);
}

TEST(RecordJson, ReadsWhatItWritesAndIgnoresUnknownKeys) {
    // Carries an original destination, which the written rows above leave unset, so that the
    // optional key makes the trip too.
    auto withDestination =
        connection("X", Type::use(UseCase::methodCall, "run"), "A", Location("a.swift", 3));
    withDestination.originalDestination = "Y";
    auto read = DependencyConnection::fromJson(withDestination.toJson());
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_EQ(*read, withDestination);
    // Equality ignores origin, original destination and location, so the comparison above would
    // pass even if these were lost.
    EXPECT_EQ(read->origin, "A");
    EXPECT_EQ(read->originalDestination, std::optional<std::string>("Y"));
    EXPECT_EQ(read->location, Location("a.swift", 3));

    // Inheritance has no payload, so a stray associatedValue is skipped instead of rejected.
    auto inheritance = Type::fromJsonText(R"({"rawValue":0,"associatedValue":"ignored"})");
    ASSERT_TRUE(inheritance.ok());
    EXPECT_EQ(*inheritance, Type::inheritance());
    // A null filename counts as absent, and the extra "column" key does not cause an error.
    auto location = Location::fromJsonText(R"({"filename":null,"line":5,"column":9})");
    ASSERT_TRUE(location.ok());
    EXPECT_EQ(*location, Location(std::nullopt, 5));
    auto call = MethodCall::fromJsonText(
        R"({"name":"a","containingFunctionName":"b","location":{},"extra":1})");
    ASSERT_TRUE(call.ok());
    EXPECT_EQ(*call, MethodCall("a", "b", {}));
    // Raw value 3 is unknown, which can be read without an associatedValue.
    auto parameter = GenericParameter::fromJsonText(
        R"({"name":"T","type":{"rawValue":3},"location":{"line":1}})");
    ASSERT_TRUE(parameter.ok());
    EXPECT_EQ(*parameter, GenericParameter("T", Type::unknown(), Location(std::nullopt, 1)));
}

TEST(RecordJson, ReportsTheKindAndKeyOfBadInput) {
    using Kind = JsonError::Kind;
    // The path names the key whose value is bad. When a key is missing, the path stays at the
    // object that lacks it, so it is empty here at the top level.
    struct Case {
        const char* text;
        Kind kind;
        const char* path;
    } types[] = {
        {R"({"rawValue":4})", Kind::unknownValue, "rawValue"},
        {R"({"rawValue":-1})", Kind::unknownValue, "rawValue"},
        {R"({"rawValue":1})", Kind::keyNotFound, ""},
        {R"({"rawValue":2,"useCase":"Cast","associatedValue":"x"})", Kind::dataCorrupted,
         "useCase"},
        {R"({"rawValue":2,"associatedValue":"x"})", Kind::keyNotFound, ""},
        {R"({"rawValue":"0"})", Kind::typeMismatch, "rawValue"},
        {R"({})", Kind::keyNotFound, ""},
        {R"([0])", Kind::typeMismatch, ""},
        {R"({"rawValue":1,"associatedValue":7})", Kind::typeMismatch, "associatedValue"},
    };
    for (const auto& c : types) {
        SCOPED_TRACE(c.text);
        ordalis::testing::expectJsonError(Type::fromJsonText(c.text), c.kind, c.path);
    }
    // The type's own error has to map to the same kind that the rows with 4 and -1 report.
    EXPECT_EQ(Type::jsonErrorKind(Type::CodingError::unknownValue), Kind::unknownValue);

    // A fault in a nested record gets the outer key in front, so a bad rawValue inside "type"
    // becomes "type.rawValue". The original destination may be left out, but if present it must be
    // a string.
    Case connections[] = {
        {R"({"dependency":"X","type":{"rawValue":0},"location":{}})", Kind::keyNotFound, ""},
        {R"({"origin":"A","dependency":"X","type":{"rawValue":9},"location":{}})",
         Kind::unknownValue, "type.rawValue"},
        {R"({"origin":"A","dependency":"X","type":{"rawValue":0},"location":[]})",
         Kind::typeMismatch, "location"},
        {R"({"origin":"A","dependency":"X","type":{"rawValue":0},"location":{"line":"3"}})",
         Kind::typeMismatch, "location.line"},
        {R"({"origin":"A","dependency":"X","originalDestination":1,"type":{"rawValue":0},)"
         R"("location":{}})",
         Kind::typeMismatch, "originalDestination"},
    };
    for (const auto& c : connections) {
        SCOPED_TRACE(c.text);
        ordalis::testing::expectJsonError(DependencyConnection::fromJsonText(c.text), c.kind,
                                          c.path);
    }
    // These texts lack containingFunctionName and type in turn, and the last is valid JSON but no
    // object. Just the failure is checked, not its kind.
    EXPECT_FALSE(MethodCall::fromJsonText(R"({"name":"a","location":{}})").ok());
    EXPECT_FALSE(GenericParameter::fromJsonText(R"({"name":"T","location":{}})").ok());
    EXPECT_FALSE(Location::fromJsonText("null").ok());
}

TEST(StructuralDependencyType, TextQuotesAndEscapesNames) {
    // Quotes and backslashes inside a name get a backslash in front, so a"b\c prints as a\"b\\c.
    struct Case {
        Type type;
        const char* text;
    } cases[] = {
        {Type::inheritance(), "inheritance"},
        {Type::unknown(), "unknown"},
        {Type::aggregation("items"), R"(aggregation(name: "items"))"},
        {Type::aggregation(R"(a"b\c)"), R"(aggregation(name: "a\"b\\c"))"},
        {Type::use(UseCase::methodCall, "func start()"),
         R"x(use(in: Ordalis.StructuralDependencyUseCase.methodCall, name: "func start()"))x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.type.description(), c.text);
}

TEST(StructuralDependencyUseCase, RawValuesAreExactCaseNames) {
    // A new use case must be added to this list by hand to be covered.
    for (auto useCase : {UseCase::localVariable, UseCase::methodParameter, UseCase::methodCall,
                         UseCase::genericParameter, UseCase::cast})
        EXPECT_EQ(structuralDependencyUseCaseFromRawValue(rawValue(useCase)), useCase);
    // A wrong capital or an empty text gives no value; there is no fallback use case.
    EXPECT_EQ(structuralDependencyUseCaseFromRawValue("Cast"), std::nullopt);
    EXPECT_EQ(structuralDependencyUseCaseFromRawValue(""), std::nullopt);
}
