/*
 * Checks how an entity compares, orders, hashes, prints itself and travels through JSON. Entities
 * come from CodeEntity::make as shared pointers, so the comparisons dereference both sides to
 * reach the contents instead of the addresses. Most tests walk a table of rows, and each row's
 * label goes into SCOPED_TRACE so that a failure names its row. The JSON tests start from what
 * toJson writes, then read it back whole or with one key altered, so they rely on writer and
 * reader using the same keys.
 */
#include <ordalis/model/CodeEntity.h>

#include <nlohmann/json.hpp>

#include "Ordalis/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ordalis;
using Type = StructuralDependencyType;

namespace {

// Fills in inheritance, origin "Foo" and an empty location, so that a row spells out just the part
// it varies.
DependencyConnection on(std::string dependency, Type type = Type::inheritance(),
                        std::string origin = "Foo", Location location = {}) {
    return DependencyConnection(std::move(origin), std::move(dependency), std::move(type),
                                std::move(location));
}

} // namespace

TEST(CodeEntity, EqualityComparesNameTypeFilenameDependenciesAndCalls) {
    const MethodCall call("run", "func f()", Location("Foo.swift", 2));
    // Builds a new entity on every call, so the setters used on withParameters below cannot change
    // the entity it is compared with.
    auto base = [&] {
        return CodeEntity::make("Foo", CodeEntityType::class_, "Foo.swift", {on("Bar")}, {call});
    };
    auto withParameters = base();
    // Both fields are changed after construction and still must not affect equality or the hash.
    withParameters->setGenericParameters({GenericParameter("T", Type::unknown(), {})});
    withParameters->setUnsure(true);
    // The origin ("Zed" against "Foo") and the location differ, while the dependency's name and
    // type stay the same, so the two lists still count as equal.
    auto otherOrigin =
        CodeEntity::make("Foo", CodeEntityType::class_, "Foo.swift",
                         {on("Bar", Type::inheritance(), "Zed", Location("z", 9))}, {call});
    struct Case {
        const char* what;
        std::shared_ptr<CodeEntity> other;
        bool equal;
    } cases[] = {
        {"generic parameters and unsure", withParameters, true},
        {"dependency origin and location", otherOrigin, true},
        {"no filename",
         CodeEntity::make("Foo", CodeEntityType::class_, std::nullopt, {on("Bar")}, {call}), false},
        {"type", CodeEntity::make("Foo", CodeEntityType::struct_, "Foo.swift", {on("Bar")}, {call}),
         false},
        {"name", CodeEntity::make("Fo", CodeEntityType::class_, "Foo.swift", {on("Bar")}, {call}),
         false},
        {"dependency",
         CodeEntity::make("Foo", CodeEntityType::class_, "Foo.swift", {on("Baz")}, {call}), false},
        {"extra dependency",
         CodeEntity::make("Foo", CodeEntityType::class_, "Foo.swift", {on("Bar"), on("Bar")},
                          {call}),
         false},
        {"call location",
         CodeEntity::make("Foo", CodeEntityType::class_, "Foo.swift", {on("Bar")},
                          {MethodCall("run", "func f()", Location("Foo.swift", 3))}),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(*base() == *c.other, c.equal);
        // Equal entities must share a hash. Unequal ones may collide, so nothing is asked of their
        // hashes.
        if (c.equal) {
            EXPECT_EQ(base()->hash(), c.other->hash());
        }
    }
}

TEST(CodeEntity, OrdersByNameThenNumberOfDependencies) {
    auto a0 = CodeEntity::make("A", CodeEntityType::class_, std::nullopt, {on("X"), on("Y")});
    auto b = CodeEntity::make("B", CodeEntityType::class_, std::nullopt);
    auto a1 = CodeEntity::make("A", CodeEntityType::enum_, std::nullopt, {on("X")});
    auto a1other = CodeEntity::make("A", CodeEntityType::struct_, "a", {on("Z")});
    EXPECT_LT(*a0, *b);
    EXPECT_FALSE(*b < *a0);
    // Both are named "A", so the number of dependencies decides: one comes before two.
    EXPECT_LT(*a1, *a0);
    // Same name and one dependency each, so neither is less, though type, filename and dependency
    // differ. A tie in this order therefore does not mean the entities are equal.
    EXPECT_FALSE(*a1 < *a1other);
    EXPECT_FALSE(*a1other < *a1);
    EXPECT_TRUE(*a1 <= *a1other);
    EXPECT_TRUE(*a1 >= *a1other);
    EXPECT_TRUE(*b > *a1);
}

// The text opens with a line break, leaves the filename blank when there is none and drops the
// dependency section when the list is empty. An empty location still leaves its separators, which
// gives the two spaces in "-  - Z".
TEST(CodeEntity, DescriptionListsDependenciesInDependencyOrder) {
    struct Case {
        const char* what;
        std::shared_ptr<CodeEntity> entity;
        const char* text;
    } cases[] = {
        {"one dependency",
         CodeEntity::make("Foo", CodeEntityType::class_, "Foo.swift",
                          {on("Bar", Type::inheritance(), "Foo", Location("Foo.swift", 3))}),
         "\nName: Foo, Type: class, Filename: Foo.swift\nDependencies: "
         "\n- in Foo.swift, on line 3 - Bar: inheritance"},
        {"no dependencies and no filename",
         CodeEntity::make("P", CodeEntityType::protocol, std::nullopt),
         "\nName: P, Type: protocol, Filename: "},
        {"sorted copy",
         CodeEntity::make("Foo", CodeEntityType::struct_, "F.swift",
                          {on("Z"), on("A", Type::use(StructuralDependencyUseCase::cast, "f")),
                           on("A", Type::aggregation("a"), "Foo", Location(std::nullopt, 4))}),
         "\nName: Foo, Type: struct, Filename: F.swift\nDependencies: "
         "\n- on line 4 - A: aggregation(name: \"a\")"
         "\n-  - A: use(in: Ordalis.StructuralDependencyUseCase.cast, name: \"f\")"
         "\n-  - Z: inheritance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.entity->description(), c.text);
    }
    // The entity keeps its own order.
    EXPECT_EQ(cases[2].entity->dependencies().front().dependency, "Z");
}

TEST(CodeEntity, JsonRoundTripKeepsEveryField) {
    // Every argument gets a value other than its empty or default one, so a field lost on the way
    // shows up.
    auto entity = CodeEntity::make(
        "Foo", CodeEntityType::typealias, "Foo.swift",
        {on("Bar", Type::use(StructuralDependencyUseCase::localVariable, "b"), "Foo",
            Location("Foo.swift", 7))},
        {MethodCall("Bar.make", "func f()", Location("Foo.swift", 8))},
        {GenericParameter("T", Type::use(StructuralDependencyUseCase::genericParameter, "T"),
                          Location("Foo.swift", 1))},
        true);
    auto read = CodeEntity::fromJson(entity->toJson());
    // Stops the test before a failed result is dereferenced. Below, the first star opens the
    // result and the second the shared pointer.
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_EQ(**read, *entity);
    // Entity equality skips generic parameters, the unsure flag and dependency locations, so these
    // need checks of their own.
    EXPECT_EQ((*read)->genericParameters(), entity->genericParameters());
    EXPECT_TRUE((*read)->unsure());
    EXPECT_EQ((*read)->dependencies().front().location, Location("Foo.swift", 7));

    auto noFile = CodeEntity::make("G", CodeEntityType::unknown, std::nullopt)->toJson();
    EXPECT_FALSE(noFile.contains("filename"));
    // The library's default object type keeps keys in alphabetical order, so the dump can be
    // compared as text. Empty lists are written as [], whereas an absent filename leaves no key.
    EXPECT_EQ(noFile.dump(), R"({"dependencies":[],"genericParameters":[],"methodCalls":[],)"
                             R"("name":"G","type":"unknown","unsure":false})");
}

TEST(CodeEntity, JsonReadingFailsOnMissingKeysWrongTypesAndUnknownKinds) {
    using Kind = JsonError::Kind;
    const nlohmann::json good = CodeEntity::make("A", CodeEntityType::class_, "A.swift")->toJson();
    // Both helpers alter a copy, so `good` stays intact for the following rows.
    auto without = [&](const char* key) {
        nlohmann::json json = good;
        json.erase(key);
        return json;
    };
    auto with = [&](const char* key, nlohmann::json value) {
        nlohmann::json json = good;
        json[key] = std::move(value);
        return json;
    };
    // A missing key is reported at the object that lacks it, hence the empty path at the top
    // level. A key with a bad value is named itself, with dots between keys and list positions in
    // brackets, as in "dependencies[0].type.rawValue".
    struct Case {
        const char* what;
        nlohmann::json json;
        Kind kind;
        const char* path;
    } cases[] = {
        {"no unsure", without("unsure"), Kind::keyNotFound, ""},
        {"no name", without("name"), Kind::keyNotFound, ""},
        {"no methodCalls", without("methodCalls"), Kind::keyNotFound, ""},
        {"capitalised type", with("type", "Class"), Kind::dataCorrupted, "type"},
        {"numeric type", with("type", 0), Kind::typeMismatch, "type"},
        {"unsure as string", with("unsure", "true"), Kind::typeMismatch, "unsure"},
        {"null dependencies", with("dependencies", nullptr), Kind::valueNotFound, "dependencies"},
        {"bad nested rawValue",
         with("dependencies", nlohmann::json::parse(R"([{"origin":"A","dependency":"B",)"
                                                    R"("type":{"rawValue":4},"location":{}}])")),
         Kind::unknownValue, "dependencies[0].type.rawValue"},
        {"not an object", nlohmann::json::array(), Kind::typeMismatch, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ordalis::testing::expectJsonError(CodeEntity::fromJson(c.json), c.kind, c.path);
    }
    auto extra = CodeEntity::fromJson(with("colour", "red"));
    ASSERT_TRUE(extra.ok());
    // A null filename reads as no filename, while the null dependencies above are an error.
    EXPECT_FALSE(CodeEntity::fromJson(with("filename", nullptr)).value()->filename());
    // The second argument is put in front of the error path, so "entities[3]" and "type" give
    // "entities[3].type".
    auto nested = CodeEntity::fromJson(with("type", "Class"), "entities[3]");
    ASSERT_FALSE(nested.ok());
    EXPECT_EQ(nested.error().codingPath, "entities[3].type");
    // Text that breaks off early must come back as a failed result, not as an exception.
    EXPECT_FALSE(CodeEntity::fromJsonText("{\"name\":").ok());
}

TEST(CodeEntityType, RawValuesAreExactAndCaseSensitive) {
    // The list is written by hand, so a new type has to be added here to be covered.
    for (auto type : {CodeEntityType::class_, CodeEntityType::protocol, CodeEntityType::struct_,
                      CodeEntityType::typealias, CodeEntityType::enum_, CodeEntityType::unknown})
        EXPECT_EQ(codeEntityTypeFromRawValue(rawValue(type)), type);
    EXPECT_EQ(rawValue(CodeEntityType::class_), "class");
    // Neither case nor the trailing space in "class " is forgiven, and an empty text gives no
    // value instead of `unknown`.
    for (const char* text : {"Class", "CLASS", "class ", "", "actor"})
        EXPECT_EQ(codeEntityTypeFromRawValue(text), std::nullopt) << text;
}

TEST(CodeEntity, EachGlobalIsAFreshTopLevelEntity) {
    auto first = CodeEntity::makeGlobal();
    auto second = CodeEntity::makeGlobal();
    // A single shared global would show this dependency in `second` as well.
    first->dependencies().push_back(on("Bar", Type::inheritance(), "Global"));
    // Compares the pointers, so it asks for two separate objects, not for different contents.
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->dependencies().empty());
    EXPECT_EQ(second->name(), "Global");
    EXPECT_EQ(second->type(), CodeEntityType::unknown);
    EXPECT_FALSE(second->filename());
    EXPECT_FALSE(second->unsure());
}
