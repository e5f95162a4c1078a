/*
 * Tests the operations that complete raw entity lists and compare them. finalize turns method
 * calls and generic parameters into dependencies on the given entities themselves and adds
 * placeholders for types it does not know. condensed then merges entities of one name into new
 * ones, in name order, without the raw calls and parameters. equals and diff compare two lists
 * regardless of order. The inputs are built by hand with small helpers whose default arguments
 * leave only the relevant values in each test.
 */
#include <ordalis/model/CodeEntityListOperations.h>

#include "Ordalis/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ordalis;
using ordalis::testing::names;
using Type = StructuralDependencyType;
using UseCase = StructuralDependencyUseCase;

namespace {

// The dependency comes first here because most tests vary just that, while the constructor takes
// the origin first. By default the record is an inheritance from "A" without a location.
DependencyConnection on(std::string dependency, Type type = Type::inheritance(),
                        std::string origin = "A", Location location = {}) {
    return DependencyConnection(std::move(origin), std::move(dependency), std::move(type),
                                std::move(location));
}

// The entity starts without dependencies, so whatever a test later finds there was added by
// finalize. The filename follows from the name: "A" gives "A.swift".
std::shared_ptr<CodeEntity> withCalls(const char* name, std::vector<MethodCall> calls) {
    return CodeEntity::make(name, CodeEntityType::class_, std::string(name) + ".swift", {},
                            std::move(calls));
}

// The location names A.swift whatever entity holds the call, so tests can tell the call's file
// from the entity's.
MethodCall call(const char* name, const char* function = "func start()", std::int64_t line = 3) {
    return MethodCall(name, function, Location("A.swift", line));
}

} // namespace

TEST(Finalize, CallOnAnUnknownTypeAddsAnUnsurePlaceholderAndAUse) {
    // The type name is the part before the first dot, so "B.shared.run" resolves to B.
    auto a = withCalls("A", {call("B.shared.run")});
    const CodeEntityList result = finalize({a});
    ASSERT_EQ(names(result), (std::vector<std::string>{"A", "B"}));
    // Compares pointers: finalize passes on the same object and extends it rather than returning a
    // copy.
    EXPECT_EQ(result[0], a);
    const auto& b = *result[1];
    EXPECT_EQ(b.type(), CodeEntityType::unknown);
    // The placeholder has no declaration to point to, so it takes the file of the call that named
    // it.
    EXPECT_EQ(b.filename(), std::optional<std::string>("A.swift"));
    EXPECT_TRUE(b.unsure());
    ASSERT_EQ(a->dependencies().size(), 1u);
    const auto& dependency = a->dependencies().back();
    EXPECT_EQ(dependency.origin, "A");
    EXPECT_EQ(dependency.dependency, "B");
    // The containing function becomes the name of the use, which later keeps calls from different
    // functions apart.
    EXPECT_EQ(dependency.type, Type::use(UseCase::methodCall, "func start()"));
    EXPECT_EQ(dependency.location, Location("A.swift", 3));
    EXPECT_FALSE(dependency.originalDestination);
}

TEST(Finalize, ResolvesOnlyCapitalisedCallsOnOtherTypes) {
    // `entity` is the caller's name, `result` the entity names after finalize, and `dependencies`
    // what the caller then holds. Two calls on B give B twice in both lists, since merging is left
    // to condensed. Inside Foo, `Foo.init` and `Foo` reduce to the own name and vanish, whereas
    // `Foo.shared.x` keeps a dependency of Foo on itself but needs no placeholder, as Foo is in
    // the list.
    struct Case {
        const char* what;
        const char* entity;
        std::vector<MethodCall> calls;
        std::vector<std::string> result;
        std::vector<std::string> dependencies;
    } cases[] = {
        {"two calls in one function",
         "A",
         {call("B.run"), call("B.stop")},
         {"A", "B", "B"},
         {"B", "B"}},
        {"own initializer", "Foo", {call("Foo.init"), call("Foo")}, {"Foo"}, {}},
        {"own static member", "Foo", {call("Foo.shared.x")}, {"Foo"}, {"Foo"}},
        {"initializer of another", "A", {call("Foo.init")}, {"A", "Foo"}, {"Foo"}},
        {"white space removed", "A", {call(" Foo\n.\tbar")}, {"A", "Foo"}, {"Foo"}},
        // Only a whole `.init` member is an initializer; `.initialize` must not leave "Fooialize".
        {"members that begin with init",
         "A",
         {call("Foo.initialize"), call("Bar.initFromDisk"), call("Baz.init.x"), call("Q.init_"),
          call("R.init\xC3\xA9")},
         {"A", "Foo", "Bar", "Baz", "Q", "R"},
         {"Foo", "Bar", "Baz", "Q", "R"}},
        {"lower case, digit, underscore, dot, empty",
         "A",
         {call("self.load"), call("load"), call("1x"), call("_X"), call(".X"), call("")},
         {"A"},
         {}},
        {"unicode upper case",
         "A",
         {call("\xC3\x89t\xC3\xA9.x")},
         {"A", "\xC3\x89t\xC3\xA9"},
         {"\xC3\x89t\xC3\xA9"}},
        {"invalid UTF-8", "A", {call("\xFF\xFE")}, {"A"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer is kept because the dependencies are read from this entity after finalize
        // has changed it in place.
        auto entity = withCalls(c.entity, c.calls);
        EXPECT_EQ(names(finalize({entity})), c.result);
        std::vector<std::string> dependencies;
        for (const auto& d : entity->dependencies())
            dependencies.push_back(d.dependency);
        EXPECT_EQ(dependencies, c.dependencies);
    }
}

TEST(Finalize, KnownTypesGetDependenciesButNoPlaceholders) {
    auto a = withCalls("A", {call("B.make")});
    // B is in the list, so its parameter becomes a dependency with type and location unchanged.
    // Missing is not, and a generic parameter, unlike a call, then gives neither a dependency nor
    // a placeholder.
    a->setGenericParameters(
        {GenericParameter("B", Type::use(UseCase::genericParameter, "T"), Location("A.swift", 1)),
         GenericParameter("Missing", Type::inheritance(), {})});
    // Even an entity of unknown type and without a file counts as known by name, so the call on B
    // adds no second B.
    auto placeholder = CodeEntity::make("B", CodeEntityType::unknown, std::nullopt);
    const CodeEntityList result = finalize({a, placeholder});
    EXPECT_EQ(names(result), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(a->dependencies().size(), 2u);
    // Generic parameters are turned into dependencies before method calls, which fixes the order
    // of these two.
    EXPECT_EQ(a->dependencies()[0].type, Type::use(UseCase::genericParameter, "T"));
    EXPECT_EQ(a->dependencies()[0].location, Location("A.swift", 1));
    EXPECT_EQ(a->dependencies()[1].type, Type::use(UseCase::methodCall, "func start()"));
    // The entity keeps its raw records for the merge to drop.
    EXPECT_EQ(a->methodCalls().size(), 1u);
    EXPECT_EQ(a->genericParameters().size(), 2u);
    EXPECT_TRUE(finalize({}).empty());
}

TEST(Condensed, MergesEntitiesOfOneNameIntoOneNewEntity) {
    auto classA = CodeEntity::make("A", CodeEntityType::class_, "F1", {on("X")});
    // The class wins over the unknown entity and supplies type, filename and the unsure flag, so
    // the merged A is no longer unsure.
    auto unknownA = CodeEntity::make("A", CodeEntityType::unknown, "F2", {}, {}, {}, true);
    auto merged = condensed({classA, unknownA});
    ASSERT_EQ(merged.size(), 1u);
    // The merge builds a new entity even though classA already has the values expected here.
    EXPECT_NE(merged[0], classA);
    EXPECT_EQ(merged[0]->type(), CodeEntityType::class_);
    EXPECT_EQ(merged[0]->filename(), std::optional<std::string>("F1"));
    EXPECT_FALSE(merged[0]->unsure());
    EXPECT_EQ(merged[0]->dependencies(), classA->dependencies());

    // With only unknown entities to merge, the first one's filename is used and the result stays
    // unsure.
    auto p1 = CodeEntity::make("P", CodeEntityType::unknown, "F1", {}, {}, {}, true);
    auto p2 = CodeEntity::make("P", CodeEntityType::unknown, "F2", {}, {}, {}, true);
    auto placeholders = condensed({p1, p2});
    ASSERT_EQ(placeholders.size(), 1u);
    EXPECT_EQ(placeholders[0]->filename(), std::optional<std::string>("F1"));
    EXPECT_TRUE(placeholders[0]->unsure());

    // A member of another kind never lends its filename.
    auto lender = CodeEntity::make("Q", CodeEntityType::unknown, "F9", {}, {}, {}, true);
    auto noFile = CodeEntity::make("Q", CodeEntityType::struct_, std::nullopt);
    // The struct comes second and still decides the type, so position matters only among entities
    // of equal standing. Having no filename itself, it leaves the merged entity without one
    // instead of taking "F9".
    auto q = condensed({lender, noFile});
    EXPECT_EQ(q[0]->type(), CodeEntityType::struct_);
    EXPECT_FALSE(q[0]->filename());
}

TEST(Condensed, KeepsTheFirstOfEqualDependencies) {
    auto first = on("X", Type::aggregation("a"), "A", Location("first", 1));
    auto a = CodeEntity::make("A", CodeEntityType::class_, "F",
                              {first, on("X", Type::aggregation("b")),
                               on("X", Type::aggregation("a"), "Other", Location("later", 2))},
                              {call("B.run")}, {GenericParameter("T", Type::unknown(), {})});
    auto result = condensed({a});
    ASSERT_EQ(result.size(), 1u);
    ASSERT_EQ(result[0]->dependencies().size(), 2u);
    EXPECT_EQ(result[0]->dependencies()[0].location, Location("first", 1));
    EXPECT_TRUE(result[0]->methodCalls().empty());
    EXPECT_TRUE(result[0]->genericParameters().empty());
    // The input keeps all three records, because the merge works on a new entity.
    EXPECT_EQ(a->dependencies().size(), 3u);
}

TEST(Condensed, AfterFinalizeGivesOneEntityPerNameInNameOrder) {
    // finalize gives A two equal dependencies and the list two B placeholders; condensed reduces
    // each pair to one. Z is passed first to show that the output is sorted.
    auto a = withCalls("A", {call("B.run"), call("B.run")});
    auto z = CodeEntity::make("Z", CodeEntityType::enum_, "Z.swift");
    auto result = condensed(finalize({z, a}));
    EXPECT_EQ(names(result), (std::vector<std::string>{"A", "B", "Z"}));
    EXPECT_EQ(result[0]->dependencies().size(), 1u);
    // Condensing a condensed list again changes nothing that equals compares.
    EXPECT_TRUE(equals(condensed(result), result));
    EXPECT_TRUE(condensed({}).empty());

    // The function name is part of the use, so the same call from f and from g remains two
    // dependencies.
    auto twoFunctions = withCalls("A", {call("B.run", "func f()"), call("B.run", "func g()")});
    EXPECT_EQ(condensed(finalize({twoFunctions}))[0]->dependencies().size(), 2u);
}

TEST(EntityListEquals, IgnoresOrderCallsParametersUnsureAndLocations) {
    // The flag sets `unsure` and also adds a method call, so flipping it varies two ignored
    // properties at once.
    auto make = [](const char* name, std::vector<DependencyConnection> deps, bool unsure) {
        return CodeEntity::make(
            name, CodeEntityType::class_, "F", std::move(deps),
            unsure ? std::vector<MethodCall>{call("x")} : std::vector<MethodCall>{}, {}, unsure);
    };
    const CodeEntityList base{make("A", {on("X"), on("Y")}, false), make("B", {}, false)};
    // The first row changes everything that must not count, including the origin of Y. Each other
    // row makes one change that must count: an added entity, a replaced dependency or another
    // type.
    struct Case {
        const char* what;
        CodeEntityList other;
        bool equal;
    } cases[] = {
        {"other order and other dependency order",
         {make("B", {}, true),
          make("A", {on("Y", Type::inheritance(), "Q", Location("l", 1)), on("X")}, true)},
         true},
        {"extra entity",
         {make("A", {on("X"), on("Y")}, false), make("B", {}, false), make("C", {}, false)},
         false},
        {"other dependency", {make("A", {on("X"), on("Z")}, false), make("B", {}, false)}, false},
        {"other type",
         {make("A", {on("X"), on("Y")}, false),
          CodeEntity::make("B", CodeEntityType::struct_, "F")},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(equals(base, c.other), c.equal);
    }
    EXPECT_TRUE(equals({}, {}));
}

TEST(EntityListEquals, NamesakesWithEqualCountsMatchInAnyOrder) {
    // Two entities of one name and one dependency count: position-by-position matching after a
    // stable sort would depend on their input order.
    auto classA = CodeEntity::make("A", CodeEntityType::class_, "F", {on("X")});
    auto unknownA = CodeEntity::make("A", CodeEntityType::unknown, "F", {on("Y")});
    EXPECT_TRUE(equals({classA, unknownA}, {unknownA, classA}));
    // Matching is one to one. The second classA finds no free partner on the right, although a
    // check that each left entity occurs somewhere on the right would accept it.
    EXPECT_FALSE(equals({classA, classA}, {classA, unknownA}));
}

TEST(EntityListDiff, ListsChangedEntitiesOnBothSidesWithTheMissingDependencies) {
    auto mine = CodeEntity::make("A", CodeEntityType::class_, "F", {on("X"), on("Y")});
    auto theirs = CodeEntity::make("A", CodeEntityType::class_, "F", {on("X")});
    auto same = CodeEntity::make("S", CodeEntityType::enum_, "S");
    auto onlyMine = CodeEntity::make("M", CodeEntityType::enum_, "M", {on("Q")});
    // A differs in its dependencies, so both versions are listed, each on its own side. S is equal
    // in both lists and appears in neither, despite its different position.
    const CodeEntityDiff result = diff({mine, same, onlyMine}, {same, theirs});
    EXPECT_EQ(result.onlyInSelf, (CodeEntityList{mine, onlyMine}));
    EXPECT_EQ(result.onlyInOther, (CodeEntityList{theirs}));
    // Only dependencies of entities present on both sides are compared: Y is missing from the
    // other A, while Q belongs to M, which has no namesake there and is reported just as an
    // entity.
    ASSERT_EQ(result.differentDependencies.size(), 1u);
    EXPECT_EQ(result.differentDependencies[0].dependency, "Y");

    // Two empty lists give an empty result in all three fields.
    const CodeEntityDiff empty = diff({}, {});
    EXPECT_TRUE(empty.onlyInSelf.empty() && empty.onlyInOther.empty() &&
                empty.differentDependencies.empty());
}
