/*
 * Tests the visitor's name queries one at a time, then their combined effect in a full walk. For a
 * query, a Snippet parses a short source, find() picks the syntax node of the wanted kind, and the
 * visitor returns names or text for that node. The queries build on the same rules for types:
 * sugar such as optionals and brackets is looked through, and names come in the order they are
 * written. The last test uses runVisitor() instead, because the enclosing declarations are known
 * only during a walk.
 */
#include "Ordalis/analysis/VisitorTestSupport.h"

#include "syntax/views/clauses/FunctionParameter.h"
#include "syntax/views/clauses/FunctionSignature.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/clauses/TypeInitializerClause.h"
#include "syntax/views/decls/ExtensionDecl.h"
#include "syntax/views/decls/FunctionDecl.h"
#include "syntax/views/decls/TypealiasDecl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ordalis;
using namespace ordalis::testing;
using Names = std::vector<std::string>;

namespace {

struct NamesCase {
    std::string source;
    Names expected;
};

// One visitor serves all the query tests. It is const and walks no tree, so the tests do not
// depend on their order.
const DependencyVisitor visitor(std::nullopt);

} // namespace

TEST(TypeNames, OfEachKindOfType) {
    // A name comes before its arguments, and a path is joined even when its parts have arguments:
    // Outer<A>.Inner<B> gives Outer.Inner, A, B. Several kinds give no names on purpose: a bare
    // function type, a composition, a metatype, an opaque type and Self. With @escaping in front,
    // the same function type does give its parameter and return types.
    const NamesCase cases[] = {
        {"[String: [Foo]]", {"String", "Foo"}},
        {"Foo?", {"Foo"}},
        {"Foo!", {"Foo"}},
        {"(Foo, bar: Bar)", {"Foo", "Bar"}},
        {"Foo.Bar", {"Foo.Bar"}},
        {"Array<Foo>", {"Array", "Foo"}},
        {"Result<Foo, Error>", {"Result", "Foo", "Error"}},
        {"Dictionary<String, Foo>", {"Dictionary", "String", "Foo"}},
        {"Dictionary<Set<A>, B>", {"Dictionary", "Set", "A", "B"}},
        {"Outer.Inner<Foo>", {"Outer.Inner", "Foo"}},
        {"Outer<A>.Inner<B>", {"Outer.Inner", "A", "B"}},
        {"(Foo) -> Bar", {}},
        {"@escaping (Foo) -> Bar", {"Foo", "Bar"}},
        {"inout Foo", {"Foo"}},
        {"inout [Foo]", {"Foo"}},
        {"A & B", {}},
        {"Foo.Type", {}},
        {"some P", {}},
        {"any P", {"P"}},
        {"[any Foo.Bar]?", {"Foo.Bar"}},
        {"any P & Q", {}},
        {"(any Resource)?", {"Resource"}},
        {"(any Foo.Bar)", {"Foo.Bar"}},
        {"sending Foo", {"Foo"}},
        {"sending Foo.Bar", {"Foo.Bar"}},
        {"Service /* main */", {"Service"}},
        {"int", {"int"}},
        {"Self", {}},
        {"[Self: Foo]?", {"Foo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The type is placed in a function parameter because inout, @escaping and sending are
        // allowed there.
        const Snippet snippet("func f(x: " + c.source + ") {}");
        const auto parameter = snippet.find<syntax::FunctionParameter>();
        // Several rows expect an empty list, which a source without a parameter node might also
        // give. This check keeps such a row from passing by accident.
        ASSERT_FALSE(parameter.isNull());
        EXPECT_EQ(visitor.typeNames(parameter.type()), c.expected);
    }
}

TEST(TypeNames, OfParameterListsSkipLabelsAndDefaults) {
    // The default value [] and the labels must leave no trace, and the inout and @escaping types
    // must still be looked into.
    const Snippet snippet(
        "func f(a: Foo, b: [Bar] = [], c: inout Baz, _ d: @escaping (E) -> F) {}");
    const auto clause = snippet.find<syntax::ParameterClause>();
    EXPECT_EQ(visitor.parameterTypeNames(clause.parameterList()),
              (Names{"Foo", "Bar", "Baz", "E", "F"}));
}

TEST(TypeNames, DeeplyNestedTypesDoNotExhaustTheStack) {
    // 5000 brackets on each side. The expected answer is no names at all rather than Foo: at this
    // depth it matters that the call returns, not that it finds the innermost type.
    const std::string nested = std::string(5000, '[') + "Foo" + std::string(5000, ']');
    const Snippet snippet("typealias X = " + nested);
    const auto alias = snippet.find<syntax::TypealiasDecl>();
    EXPECT_TRUE(visitor.typeNames(alias.initializer().value()).empty());
}

TEST(GenericClauses, ParameterNamesAreEachParameterAndConstraint) {
    // A constraint follows the parameter it belongs to, and a composition is split into its parts:
    // <T: P & Q, U: R> gives T, P, Q, U, R. This differs from typeNames(), which gives nothing for
    // a composition.
    const NamesCase cases[] = {
        {"<T>", {"T"}},
        {"<T: Equatable>", {"T", "Equatable"}},
        {"<Element: Hashable & Codable>", {"Element", "Hashable", "Codable"}},
        {"<K: Hashable, V>", {"K", "Hashable", "V"}},
        {"<A, B>", {"A", "B"}},
        {"<T: P & Q, U: R>", {"T", "P", "Q", "U", "R"}},
        {"<T: /* any */ P>", {"T", "P"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const Snippet snippet("struct S" + c.source + " {}");
        EXPECT_EQ(visitor.genericParameterNames(snippet.find<syntax::GenericParameterClause>()),
                  c.expected);
    }
    // A default-constructed clause is the null view that a declaration without generic parameters
    // has; it must give an empty list.
    EXPECT_TRUE(visitor.genericParameterNames(syntax::GenericParameterClause()).empty());
}

TEST(GenericClauses, ReturnTypeArgumentsAreThoseOfItsSpecialisedTypes) {
    // Names count from inside angle brackets alone, and the specialised type itself is left out:
    // Array<Set<Foo>> gives Set and Foo, but not Array. So [Foo] gives nothing, while [Array<Foo>]
    // gives Foo.
    const NamesCase cases[] = {
        {"", {}},
        {"-> Foo", {}},
        {"-> Foo?", {}},
        {"-> [Foo]", {}},
        {"-> Array<Foo>", {"Foo"}},
        {"-> Array<Set<Foo>>", {"Set", "Foo"}},
        {"-> Dictionary<String, Foo>", {"String", "Foo"}},
        {"-> Array<Foo>?", {"Foo"}},
        {"-> [Array<Foo>]", {"Foo"}},
        {"-> Outer.Inner<Foo>", {"Foo"}},
        {"-> Result<Response, Error>", {"Response", "Error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const Snippet snippet("func f() " + c.source + " {}");
        EXPECT_EQ(visitor.returnTypeGenericArgumentNames(snippet.find<syntax::FunctionDecl>()),
                  c.expected);
    }
}

TEST(GenericClauses, SignatureTypeNamesAreParametersThenReturnType) {
    // The labels id and into and the inner name cache are no types and must not show up. Unlike in
    // the previous test, the specialised return type Result is itself in the list.
    const Snippet snippet("func load(id: Int, into cache: [Key: Foo]) -> Result<Bar, Error> {}");
    EXPECT_EQ(visitor.signatureTypeNames(snippet.find<syntax::FunctionDecl>()),
              (Names{"Int", "Key", "Foo", "Result", "Bar", "Error"}));
}

TEST(FunctionSignatureText, IsNameGenericClauseAndSignatureOnOneLine) {
    // Attributes, modifiers, the func keyword and the where clause are dropped, while async and
    // throws stay. A signature spread over several lines becomes the same text as one written on a
    // single line, with no space left inside the parentheses, whichever line ending the source
    // uses. Since this text names a function in the recorded dependencies, layout and comments
    // must not change it.
    const struct {
        std::string source;
        std::string expected;
    } cases[] = {
        {"func run(a: Int)", "run(a: Int)"},
        {"func f()", "f()"},
        {"public static func make<T: Codable>(from data: Data) throws -> T where T: Equatable",
         "make<T: Codable>(from data: Data) throws -> T"},
        {"static func == (lhs: A, rhs: A) -> Bool", "==(lhs: A, rhs: A) -> Bool"},
        {"private mutating func g<T>(_ x: T) throws -> [T]", "g<T>(_ x: T) throws -> [T]"},
        {"func update(id: Int,\n            name: String) -> Bool",
         "update(id: Int, name: String) -> Bool"},
        {"func update(\n    id: Int,\n    name: String\n) -> Bool",
         "update(id: Int, name: String) -> Bool"},
        {"func update(\r\n    id: Int,\r\n    name: String\r\n) -> Bool",
         "update(id: Int, name: String) -> Bool"},
        {"func f(a: Int, // first\n       b: Int)", "f(a: Int, b: Int)"},
        {"func f(a: /* the */ Int)", "f(a: Int)"},
        {"@discardableResult func f() async throws -> Int", "f() async throws -> Int"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // Wrapped in a struct because static and mutating functions and the operator need a type
        // around them.
        const Snippet snippet("struct S {\n" + c.source + " {}\n}");
        EXPECT_EQ(visitor.functionSignatureText(snippet.find<syntax::FunctionDecl>()), c.expected);
    }
}

TEST(EnclosingDeclarations, ExtendedTypeNameIsThePathWithoutAModule) {
    // The module prefix Swift is dropped, while other prefixes stay as part of the path. Generic
    // arguments and where clauses do not count, and sugar gives the name of the type behind it, so
    // [Int] becomes Array and Int? becomes Optional.
    const struct {
        std::string source;
        std::string expected;
    } cases[] = {
        {"extension Foo {}", "Foo"},
        {"extension Outer.Inner {}", "Outer.Inner"},
        {"extension A.B.C: P {}", "A.B.C"},
        {"extension Swift.Array {}", "Array"},
        {"extension Array where Element == Int {}", "Array"},
        {"extension Array<Int> {}", "Array"},
        {"extension /* the */ Foo {}", "Foo"},
        {"extension [Int] {}", "Array"},
        {"extension [String: Int] {}", "Dictionary"},
        {"extension Int? {}", "Optional"},
        {"extension (Int, Int) {}", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const Snippet snippet(c.source);
        EXPECT_EQ(visitor.extendedTypeName(snippet.find<syntax::ExtensionDecl>()), c.expected);
    }
}

// The enclosing declarations come from the walk: records go to the innermost type, uses in a
// function name the innermost `func` (closures and initializers are passed through).
TEST(EnclosingDeclarations, RecordsFollowTheDeclarationsAroundThem) {
    const VisitorRun run = runVisitor(R"(
class C {
    enum E { func inEnum(a: A) {} }
    init() { let a: P = x }
    func outer() {
        func nested() { let b: Q = y }
        let c = { let d: R = z }
    }
}
extension Outer.Inner { func member(m: M) {} }
func topLevel(t: T) {}
)");
    // The call of y belongs to nested(), the innermost function, but z to outer(), since the
    // closure around it has no name of its own. The variable in init has no function around it and
    // becomes an aggregation of C. The function outside any type is collected under Global, which
    // has no file, and the members of the extension go to Outer.Inner although no such type is
    // declared here.
    EXPECT_EQ(
        dump(run.entities),
        "A unknown A.swift\n"
        "C.E enum A.swift\n  -> A use(methodParameter, \"inEnum(a: A)\") @A.swift:3\n"
        "P unknown A.swift\nQ unknown A.swift\nR unknown A.swift\n"
        "C class A.swift\n"
        "  -> P aggregation(\"a\") @A.swift:4\n"
        "  -> Q use(localVariable, \"b\") @A.swift:6\n"
        "  -> R use(localVariable, \"d\") @A.swift:7\n"
        "  () y in nested() @A.swift:6\n"
        "  () z in outer() @A.swift:7\n"
        "M unknown A.swift\n"
        "Outer.Inner unknown A.swift\n  -> M use(methodParameter, \"member(m: M)\") @A.swift:10\n"
        "T unknown A.swift\n"
        "Global unknown -\n  -> T use(methodParameter, \"topLevel(t: T)\") @A.swift:11\n");
    EXPECT_TRUE(run.errors.empty());
}
