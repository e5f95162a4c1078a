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

const DependencyVisitor visitor(std::nullopt);

} // namespace

TEST(TypeNames, OfEachKindOfType) {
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
        const Snippet snippet("func f(x: " + c.source + ") {}");
        const auto parameter = snippet.find<syntax::FunctionParameter>();
        ASSERT_FALSE(parameter.isNull());
        EXPECT_EQ(visitor.typeNames(parameter.type()), c.expected);
    }
}

TEST(TypeNames, OfParameterListsSkipLabelsAndDefaults) {
    const Snippet snippet(
        "func f(a: Foo, b: [Bar] = [], c: inout Baz, _ d: @escaping (E) -> F) {}");
    const auto clause = snippet.find<syntax::ParameterClause>();
    EXPECT_EQ(visitor.parameterTypeNames(clause.parameterList()),
              (Names{"Foo", "Bar", "Baz", "E", "F"}));
}

TEST(TypeNames, DeeplyNestedTypesDoNotExhaustTheStack) {
    const std::string nested = std::string(5000, '[') + "Foo" + std::string(5000, ']');
    const Snippet snippet("typealias X = " + nested);
    const auto alias = snippet.find<syntax::TypealiasDecl>();
    EXPECT_TRUE(visitor.typeNames(alias.initializer().value()).empty());
}

TEST(GenericClauses, ParameterNamesAreEachParameterAndConstraint) {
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
    EXPECT_TRUE(visitor.genericParameterNames(syntax::GenericParameterClause()).empty());
}

TEST(GenericClauses, ReturnTypeArgumentsAreThoseOfItsSpecialisedTypes) {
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
    const Snippet snippet("func load(id: Int, into cache: [Key: Foo]) -> Result<Bar, Error> {}");
    EXPECT_EQ(visitor.signatureTypeNames(snippet.find<syntax::FunctionDecl>()),
              (Names{"Int", "Key", "Foo", "Result", "Bar", "Error"}));
}

TEST(FunctionSignatureText, IsNameGenericClauseAndSignatureOnOneLine) {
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
        const Snippet snippet("struct S {\n" + c.source + " {}\n}");
        EXPECT_EQ(visitor.functionSignatureText(snippet.find<syntax::FunctionDecl>()), c.expected);
    }
}

TEST(EnclosingDeclarations, ExtendedTypeNameIsTheLastComponent) {
    const struct {
        std::string source;
        std::string expected;
    } cases[] = {
        {"extension Foo {}", "Foo"},          {"extension Outer.Inner {}", "Inner"},
        {"extension A.B.C: P {}", "C"},       {"extension Array where Element == Int {}", "Array"},
        {"extension Array<Int> {}", "Array"}, {"extension /* the */ Foo {}", "Foo"},
        {"extension [Int] {}", "Array"},      {"extension [String: Int] {}", "Dictionary"},
        {"extension Int? {}", "Optional"},    {"extension (Int, Int) {}", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const Snippet snippet(c.source);
        EXPECT_EQ(visitor.extendedTypeName(snippet.find<syntax::ExtensionDecl>()), c.expected);
    }
}

TEST(EnclosingDeclarations, TypeNameAndFunctionAreFoundThroughTheAncestors) {
    const Snippet snippet(R"(
class C {
    enum E { func inEnum() {} }
    init() { let a = 1 }
    func outer() {
        func nested() { let b = 2 }
        let c = { let d = 3 }
    }
}
extension Outer.Inner { func member() {} }
func topLevel() {}
)");
    const auto functionName = [&](const syntax::SyntaxNode& node) {
        const auto function = visitor.enclosingFunctionDecl(node);
        return function.isNull() ? std::string("-") : std::string(function.name().text());
    };
    const auto typeName = [&](const syntax::SyntaxNode& node) {
        return visitor.enclosingTypeName(node).value_or("-");
    };
    const auto function = [&](std::size_t i) { return snippet.find<syntax::FunctionDecl>(i); };
    const auto pattern = [&](std::size_t i) {
        return snippet.find(syntax::SyntaxKind::IdentifierPattern, i);
    };
    EXPECT_EQ(typeName(function(0)), "E");    // inEnum: an enum is a type declaration
    EXPECT_EQ(functionName(pattern(0)), "-"); // a: an initializer is no function
    EXPECT_EQ(typeName(pattern(0)), "C");
    EXPECT_EQ(functionName(function(2)), "outer"); // nested function
    EXPECT_EQ(functionName(pattern(1)), "nested"); // b
    EXPECT_EQ(functionName(pattern(3)), "outer");  // d: closures are passed through
    EXPECT_EQ(typeName(function(3)), "Inner");     // member of extension Outer.Inner
    EXPECT_EQ(typeName(function(4)), "-");         // topLevel
    EXPECT_EQ(functionName(function(4)), "-");
}
