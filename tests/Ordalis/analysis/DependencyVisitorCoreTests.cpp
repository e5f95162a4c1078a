/*
 * Pins how a DependencyVisitor keeps its list of entities, which it fills while walking a Swift
 * file. The first tests parse nothing: they append entities, add dependencies, calls and generic
 * parameters by hand, and read the list back as one string, because an entity's place in the list
 * helps decide which one a later record goes to. The later tests parse small sources, or go
 * through runVisitor, to check the error stream, the source locations and the two limits at which
 * recording stops. No test shares a visitor with another.
 */
#include "Ordalis/analysis/VisitorTestSupport.h"

#include "analysis/DependencyVisitor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace ordalis;
using namespace ordalis::testing;
using ::testing::ElementsAre;

namespace {

const Location here("A.swift", 7);
const StructuralDependencyType aggregation = StructuralDependencyType::aggregation("x");

// Shows order and kind together. Each entry ends with a space, so expected strings do too, and an
// empty list gives an empty string.
std::string names(const CodeEntityList& entities) {
    std::string text;
    for (const auto& entity : entities)
        text += entity->name() + "(" + std::string(rawValue(entity->type())) + ") ";
    return text;
}

} // namespace

// Adding a dependency takes the owner out of the list, appends a placeholder of unknown kind for
// the target, then appends the owner again: A B becomes B C A.
TEST(DependencyVisitorCore, DependencyMovesItsOwnerBehindANewPlaceholder) {
    DependencyVisitor visitor(std::filesystem::path("/p/A.swift"));
    const auto a = visitor.appendEntity("A", CodeEntityType::class_);
    visitor.appendEntity("B", CodeEntityType::class_);
    ASSERT_TRUE(visitor.addDependency("C", aggregation, "A", here).ok());
    EXPECT_EQ(names(visitor.result()), "B(class) C(unknown) A(class) ");
    // The placeholder names the file in which the type was mentioned, without the folder.
    EXPECT_EQ(visitor.result()[1]->filename(), "A.swift");
    ASSERT_EQ(a->dependencies().size(), 1u);
    const DependencyConnection& connection = a->dependencies().back();
    EXPECT_EQ(connection.origin, "A");
    EXPECT_EQ(connection.dependency, "C");
    EXPECT_EQ(connection.type, aggregation);
    EXPECT_EQ(connection.location, here);
    EXPECT_FALSE(connection.originalDestination);

    // A second dependency on the same name leaves a second placeholder.
    ASSERT_TRUE(visitor.addDependency("C", aggregation, a, here).ok());
    // Existing placeholders are not looked up, so the list may hold duplicates until it is
    // condensed. This call passes the owner itself instead of its name and must move it in the
    // same way.
    EXPECT_EQ(names(visitor.result()), "B(class) C(unknown) C(unknown) A(class) ");
}

// An owner given by name is searched for in two steps: the last entity of that name with a known
// kind, and only without one the last of unknown kind. Here the class A wins although the unknown
// A stands later in the list.
TEST(DependencyVisitorCore, OriginPrefersTheLastEntityOfKnownKind) {
    DependencyVisitor visitor(std::nullopt);
    const auto declared = visitor.appendEntity("A", CodeEntityType::class_);
    visitor.appendEntity("X", CodeEntityType::class_);
    visitor.appendEntity("A", CodeEntityType::unknown);
    ASSERT_TRUE(visitor.addDependency("D", aggregation, "A", here).ok());
    EXPECT_EQ(names(visitor.result()), "X(class) A(unknown) D(unknown) A(class) ");
    EXPECT_EQ(visitor.result().back(), declared);

    DependencyVisitor placeholders(std::nullopt);
    placeholders.appendEntity("P", CodeEntityType::unknown);
    const auto last = placeholders.appendEntity("P", CodeEntityType::unknown);
    placeholders.appendEntity("Y", CodeEntityType::struct_);
    ASSERT_TRUE(placeholders.addDependency("Z", aggregation, "P", here).ok());
    EXPECT_EQ(names(placeholders.result()), "P(unknown) Y(struct) Z(unknown) P(unknown) ");
    // Both P entities print alike, so only the comparison of pointers shows that the later one was
    // chosen and moved.
    EXPECT_EQ(placeholders.result().back(), last);
}

// On an empty list lastEntity() has no entity to give, and its result is passed straight on: the
// recording methods must answer that with a failed result, not rely on the caller to check first.
TEST(DependencyVisitorCore, NothingToAddToFailsAndChangesNothing) {
    DependencyVisitor visitor(std::nullopt);
    EXPECT_FALSE(visitor.addDependency("C", aggregation, "A", here).ok());
    EXPECT_FALSE(visitor.addMethodCall("f", "run()", here, visitor.lastEntity()).ok());
    EXPECT_FALSE(visitor.addGenericParameter("T", aggregation, here, visitor.lastEntity()).ok());
    EXPECT_FALSE(visitor.currentGenericParameterNames(visitor.lastEntity()).ok());
    EXPECT_TRUE(visitor.result().empty());

    visitor.appendEntity("B", CodeEntityType::class_);
    // A list that has entities, but none of the wanted name, fails too. B is not taken as a
    // substitute, and no placeholder for C is left behind by the failed call.
    const auto missing = visitor.addDependency("C", aggregation, "A", here);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), DependencyVisitorError::missingBaseEntity);
    EXPECT_EQ(names(visitor.result()), "B(class) ");
}

// A type that mentions itself is a success without a record. The owner is not moved either: A
// stays before B, whether it is given by name or as an entity.
TEST(DependencyVisitorCore, DependencyOnItsOwnNameAddsNothing) {
    DependencyVisitor visitor(std::nullopt);
    const auto a = visitor.appendEntity("A", CodeEntityType::class_);
    visitor.appendEntity("B", CodeEntityType::class_);
    EXPECT_TRUE(visitor.addDependency("A", aggregation, "A", here).ok());
    EXPECT_TRUE(visitor.addDependency("A", aggregation, a, here).ok());
    EXPECT_EQ(names(visitor.result()), "A(class) B(class) ");
    EXPECT_TRUE(a->dependencies().empty());
}

// An earlier entity that equals the owner by value must not be the one taken out of the list:
// it would drop out while records still go to it, and the owner would stand in the list twice.
TEST(DependencyVisitorCore, OwnerLeavesTheListByIdentity) {
    DependencyVisitor visitor(std::nullopt);
    const auto first = visitor.appendEntity("X", CodeEntityType::class_);
    const auto second = visitor.appendEntity("X", CodeEntityType::class_);
    visitor.appendEntity("Y", CodeEntityType::class_);
    ASSERT_TRUE(visitor.addDependency("Z", aggregation, second, here).ok());
    ASSERT_EQ(visitor.result().size(), 4u);
    // The string of names would be the same if the wrong X had been removed: second, Y, Z, second
    // also reads X Y Z X. Only these two identity checks tell the cases apart.
    EXPECT_EQ(visitor.result()[0], first);
    EXPECT_EQ(visitor.result()[3], second);
    EXPECT_EQ(names(visitor.result()), "X(class) Y(class) Z(unknown) X(class) ");
}

// Unlike addDependency, these two methods neither move the owner nor append placeholders, so Foo,
// T and U do not appear in the list. The owner is the very last entity, even when it is of unknown
// kind, as P is here.
TEST(DependencyVisitorCore, CallsAndGenericParametersKeepTheListOrder) {
    DependencyVisitor visitor(std::nullopt);
    visitor.appendEntity("A", CodeEntityType::class_);
    const auto placeholder = visitor.appendEntity("P", CodeEntityType::unknown);
    ASSERT_TRUE(visitor.addMethodCall("Foo", "run()", here, visitor.lastEntity()).ok());
    ASSERT_TRUE(visitor.addGenericParameter("T", aggregation, here, visitor.lastEntity()).ok());
    ASSERT_TRUE(visitor.addGenericParameter("U", aggregation, here, visitor.lastEntity()).ok());
    EXPECT_EQ(names(visitor.result()), "A(class) P(unknown) ");
    ASSERT_EQ(placeholder->methodCalls().size(), 1u);
    EXPECT_EQ(placeholder->methodCalls()[0], MethodCall("Foo", "run()", here));
    const auto generic = visitor.currentGenericParameterNames(placeholder);
    ASSERT_TRUE(generic.ok());
    EXPECT_THAT(generic.value(), ElementsAre("T", "U"));
}

// The global entity exists from the start but is in the result only once appended. Appending does
// not check for an earlier entry: two calls give two entries that are the same object.
TEST(DependencyVisitorCore, GlobalEntityIsOnePerVisitorAndStartsEmpty) {
    DependencyVisitor first(std::nullopt);
    DependencyVisitor second(std::nullopt);
    EXPECT_EQ(first.globalEntity(), first.globalEntity());
    EXPECT_NE(first.globalEntity(), second.globalEntity());
    EXPECT_EQ(first.globalEntity()->name(), "Global");
    EXPECT_EQ(first.globalEntity()->type(), CodeEntityType::unknown);
    EXPECT_FALSE(first.globalEntity()->filename());
    EXPECT_TRUE(first.result().empty());
    first.appendGlobalEntity();
    first.appendGlobalEntity();
    ASSERT_EQ(first.result().size(), 2u);
    EXPECT_EQ(first.result()[0], first.result()[1]);
    EXPECT_EQ(first.result()[0], first.globalEntity());
}

TEST(DependencyVisitorCore, ErrorStreamCompletesOnceAfterTheWalk) {
    syntax::SwiftParser parser;
    auto tree = parser.parse("class A {}");
    ASSERT_TRUE(tree.ok());
    DependencyVisitor visitor(std::nullopt);
    std::vector<std::vector<DependencyAnalyzerError>> lists;
    // Subscribed before the walk, since the stream completes during walkFile. A walk without
    // errors must still deliver one list, an empty one.
    auto subscription = visitor.observableError().collect(
        [&](const std::vector<DependencyAnalyzerError>& errors) { lists.push_back(errors); });
    visitor.walkFile(tree->root());
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].empty());
    EXPECT_TRUE(visitor.observableError().isCompleted());
}

TEST(DependencyVisitorCore, LocationsHaveLinesOnlyWithAConverter) {
    syntax::SwiftParser parser;
    auto tree = parser.parse("\n// a comment\n\n@objc public\nclass A {}");
    ASSERT_TRUE(tree.ok());
    const syntax::SyntaxNode declaration = tree->root().statements().front();
    DependencyVisitor visitor(std::filesystem::path("/p/Foo.swift"));
    EXPECT_EQ(visitor.location(declaration), Location("Foo.swift", std::nullopt));
    visitor.setLocationConverter(&tree.value());
    EXPECT_EQ(visitor.location(declaration), Location("Foo.swift", 4));
    // File and line are independent: a visitor without a path still gives the line.
    DependencyVisitor noFile(std::nullopt);
    noFile.setLocationConverter(&tree.value());
    EXPECT_EQ(noFile.location(declaration), Location(std::nullopt, 4));
}

// Every record keeps its declaration's text, so thousands of parameters of one declaration
// would take gigabytes: past the budget the file stops recording, with one error.
TEST(DependencyVisitorCore, RecordsOutgrowingTheirBudgetStopWithOneError) {
    std::string generics;
    // One list is about 40,000 characters long. If each of its 3,000 parameters kept the whole
    // declaration, one function alone would hold some 120 million characters.
    for (int i = 0; i < 3000; ++i)
        generics += (i ? ", T" : "T") + std::to_string(i) + ": P" + std::to_string(i);
    const std::string source = "func f<" + generics + ">() {}\nfunc g<" + generics + ">() {}\n";
    const VisitorRun run = runVisitor(source);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0].kind, DependencyAnalyzerError::Case::recordsTooLarge);
    EXPECT_EQ(run.errors[0].location.line, 1);
    std::size_t parameters = 0;
    for (const auto& entity : run.entities)
        parameters += entity->genericParameters().size();
    EXPECT_GT(parameters, 0u);
    // 6,000 is 3,000 parameters for each of f and g. The bounds ask for a part of them: what was
    // recorded before the stop is kept.
    EXPECT_LT(parameters, 6000u);

    const VisitorRun small = runVisitor("func f<T: P, U>(a: T, b: [U]) {}\n");
    EXPECT_TRUE(small.errors.empty());
}

// The dotted names of nested types grow with their depth: 20,000 nested types took gigabytes.
// Declarations deeper than the limit are not visited, with one error for the file at the first
// of them; a file at the limit is visited whole.
TEST(DependencyVisitorCore, DeclarationsNestedTooDeepStopWithOneError) {
    const auto chain = [](const std::string& open, std::size_t depth, const std::string& inner) {
        std::string source;
        for (std::size_t i = 0; i < depth; ++i)
            source += open + std::to_string(i) + " {\n";
        source += inner;
        for (std::size_t i = 0; i < depth; ++i)
            source += "}\n";
        return source;
    };
    // The chain twice: the second one deep is not reported again.
    const auto nested = [&](const std::string& open, std::size_t depth, const std::string& inner) {
        return chain(open, depth, inner) + "struct After {}\n" + chain(open, depth, inner);
    };
    // Expected counts follow from a limit of 256. Two chains of structs and After give 2 * 256 + 1
    // = 513, as equal names from the second chain are not merged. With 100 extensions outside, 256
    // - 100 = 156 structs of each chain are visited; the extensions count once, because the second
    // chain extends entities that are already there: 100 + 312 + 1 = 413. A function counts as a
    // level too, so one inside 256 structs is too deep.
    struct Case {
        const char* title;
        std::string source;
        std::size_t entities;
        bool tooDeep;
    } cases[] = {
        {"types at the limit", nested("struct T", 256, ""), 2 * 256 + 1, false},
        {"20,000 nested types", nested("struct T", 20000, "var a: A\n"), 2 * 256 + 1, true},
        {"a function below the limit", nested("struct T", 256, "func f() {}\n"), 2 * 256 + 1, true},
        {"types in nested extensions", nested("extension E", 100, chain("struct S", 200, "")),
         100 + 2 * 156 + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const VisitorRun run = runVisitor(c.source);
        // The dotted names make a full dump enormous, so a failure message shows only its
        // beginning.
        EXPECT_EQ(run.entities.size(), c.entities) << dump(run.entities).substr(0, 2000);
        if (!c.tooDeep) {
            EXPECT_TRUE(run.errors.empty());
            continue;
        }
        ASSERT_EQ(run.errors.size(), 1u);
        EXPECT_EQ(run.errors[0].kind, DependencyAnalyzerError::Case::declarationsTooDeep);
        EXPECT_EQ(run.errors[0].location.line, 257);
    }
}
