// The shapes the visitors rely on, as text dumps of small snippets. Where tree-sitter-swift's
// own shape differs (noted per case), the tree shows the construct's shape.
#include "Ordalis/syntax/SyntaxTestSupport.h"

#include "syntax/Syntax.h"

#include <gtest/gtest.h>

namespace ordalis::syntax {
namespace {

// Holds one row of the tables below: a Swift snippet, the kind of node to pick from its tree, and
// the text that node must dump to. Both tests treat a row the same way: they parse the source,
// find the node with firstOfKind, dump it and compare. The rows fill the fields by position, so
// the order of the fields matters. Swapping `source` and `dump` would still compile, since both
// are C strings.
struct ShapeCase {
    const char* source;
    // A narrow kind keeps the rest of the snippet out of the dump: `protocol P: class {}` is asked
    // for its InheritanceClause, so the protocol around it isn't compared. When a kind nests, the
    // outer node wins, because pre-order reaches a parent before its children. For `a[0]` the kind
    // is Unknown, and the search stops at subscript_call rather than at the call_suffix inside it.
    // That row therefore relies on the function and body around the expression having kinds of
    // their own.
    SyntaxKind kind; ///< the first node of this kind (pre-order) is dumped
    // A node is written as its kind and children in parentheses, a token as its text in quotes,
    // and a child with a field name has that name and a colon in front. An Unknown node adds the
    // grammar's name for it, as in `(Unknown <getter_specifier> "get")`. Optional parts that the
    // source lacks leave no mark: `class A<T>: B, P {}` shows no attributes or modifiers. An
    // argument or parameter list without elements is still written, so `Foo<Bar>.make()` gives
    // `arguments:(LabeledExprList)`.
    const char* dump;
};

// A row is checked in three steps of rising detail: there is a tree, it has no syntax errors, and
// the chosen node has the expected dump. The last two are EXPECT checks, so one wrong shape
// doesn't hide the rows after it. A failed ASSERT leaves the test function, and the remaining rows
// don't run. A new construct needs just a new row, as the loop doesn't depend on how many there
// are.
TEST(SyntaxShapeTests, SnippetsHaveTheShapesOfTheirConstructs) {
    // The raw strings need their `dump` delimiter, because the expected text contains `)"`
    // wherever a closing parenthesis is a token, and a plain raw string would end there.
    // Separators belong to the element before them: in `case a(Int), b` the comma is the last
    // child of `a`, and in `A & B` the `&` is the last child of the element for `A`. Parentheses
    // of tuple types move: `(x: Int, Y)` has them in the TupleType, `(any Resource)?` has them
    // inside its single TupleTypeElement.
    const ShapeCase
        cases
            [] =
                {
                    {R"swift(class A<T>: B, P {})swift", SyntaxKind::ClassDecl,
                     R"dump((ClassDecl keyword:"class" name:"A" genericParameterClause:(GenericParameterClause "<" parameters:(GenericParameterList (GenericParameter name:"T")) ">") inheritanceClause:(InheritanceClause ":" elements:(InheritedTypeList (InheritedType type:(IdentifierType name:"B") ",") (InheritedType type:(IdentifierType name:"P")))) memberBlock:(MemberBlock "{" "}")))dump"},
                    {R"swift(extension Foo: Bar where T: Hashable {})swift",
                     SyntaxKind::ExtensionDecl,
                     R"dump((ExtensionDecl keyword:"extension" extendedType:(IdentifierType name:"Foo") inheritanceClause:(InheritanceClause ":" elements:(InheritedTypeList (InheritedType type:(IdentifierType name:"Bar")))) genericWhereClause:(GenericWhereClause keyword:"where" requirements:(GenericRequirementList (GenericRequirement (ConformanceRequirement leftType:(IdentifierType name:"T") ":" rightType:(IdentifierType name:"Hashable"))))) memberBlock:(MemberBlock "{" "}")))dump"},
                    // two elements, the first with its trailing comma
                    {R"swift(enum E { case a(Int), b })swift", SyntaxKind::EnumCaseDecl,
                     R"dump((EnumCaseDecl keyword:"case" elements:(EnumCaseElementList (EnumCaseElement name:"a" associatedValue:(EnumCaseParameterClause "(" parameters:(EnumCaseParameterList (EnumCaseParameter type:(IdentifierType name:"Int"))) ")") ",") (EnumCaseElement name:"b"))))dump"},
                    // one pattern binding per binding
                    {R"swift(var a: [K: V], b = 1)swift", SyntaxKind::VariableDecl,
                     R"dump((VariableDecl keyword:"var" bindings:(PatternBindingList (PatternBinding pattern:(IdentifierPattern name:"a") typeAnnotation:(TypeAnnotation ":" type:(DictionaryType "[" keyType:(IdentifierType name:"K") ":" valueType:(IdentifierType name:"V") "]")) ",") (PatternBinding pattern:(IdentifierPattern name:"b") initializer:(InitializerClause "=" expression:"1")))))dump"},
                    {R"swift(@Published var x: State)swift", SyntaxKind::VariableDecl, R"dump((VariableDecl attributes:(AttributeList (Attribute "@" name:(IdentifierType name:"Published"))) keyword:"var" bindings:(PatternBindingList (PatternBinding pattern:(IdentifierPattern name:"x") typeAnnotation:(TypeAnnotation ":" type:(IdentifierType name:"State"))))))dump"},
                    {R"swift(func f<T>(a: inout [Foo], b: @escaping (Bar) -> Baz) -> Outer.Inner<Qux>? {})swift",
                     SyntaxKind::FunctionDecl,
                     R"dump((FunctionDecl keyword:"func" name:"f" genericParameterClause:(GenericParameterClause "<" parameters:(GenericParameterList (GenericParameter name:"T")) ">") signature:(FunctionSignature parameterClause:(ParameterClause "(" parameters:(FunctionParameterList (FunctionParameter firstName:"a" ":" type:(AttributedType specifier:"inout" baseType:(ArrayType "[" type:(IdentifierType name:"Foo") "]")) ",") (FunctionParameter firstName:"b" ":" type:(AttributedType attributes:(AttributeList (Attribute name:"@escaping")) baseType:(FunctionType "(" arguments:(TupleTypeElementList (TupleTypeElement type:(IdentifierType name:"Bar"))) ")" "->" returnType:(IdentifierType name:"Baz"))))) ")") returnClause:(ReturnClause "->" type:(OptionalType wrappedType:(MemberType baseType:(IdentifierType name:"Outer") "." name:"Inner" genericArgumentClause:(GenericArgumentClause "<" arguments:(GenericArgumentList (GenericArgument type:(IdentifierType name:"Qux"))) ">")) "?"))) body:(CodeBlock "{" "}")))dump"},
                    {R"swift(func g() { Foo.bar(x) })swift", SyntaxKind::FunctionCallExpr,
                     R"dump((FunctionCallExpr calledExpression:(MemberAccessExpr base:(IdentifierExpr name:"Foo") "." name:"bar") "(" arguments:(LabeledExprList (LabeledExpr expression:(IdentifierExpr name:"x"))) ")"))dump"},
                    // the comparison chain the grammar sees becomes a specialised base
                    {R"swift(func g() { Foo<Bar>.make() })swift", SyntaxKind::FunctionCallExpr,
                     R"dump((FunctionCallExpr calledExpression:(MemberAccessExpr base:(SpecializeExpr expression:(IdentifierExpr name:"Foo") genericArgumentClause:(GenericArgumentClause "<" arguments:(GenericArgumentList (GenericArgument type:(IdentifierType name:"Bar"))) ">")) "." name:"make") "(" arguments:(LabeledExprList) ")"))dump"},
                    // the grammar's constructor expression is a call
                    {R"swift(func g() { Array<Foo>() })swift",
                     SyntaxKind::FunctionCallExpr, R"dump((FunctionCallExpr calledExpression:(SpecializeExpr expression:(IdentifierExpr name:"Array") genericArgumentClause:(GenericArgumentClause "<" arguments:(GenericArgumentList (GenericArgument type:(IdentifierType name:"Foo"))) ">")) "(" arguments:(LabeledExprList) ")"))dump"},
                    {R"swift(func g() { x as? [Foo] })swift", SyntaxKind::AsExpr,
                     R"dump((AsExpr expression:(IdentifierExpr name:"x") keyword:"as?" type:(ArrayType "[" type:(IdentifierType name:"Foo") "]")))dump"},
                    // parenthesised parameter clause
                    {R"swift(let c = { (a: Int) in })swift", SyntaxKind::ClosureExpr,
                     R"dump((ClosureExpr "{" signature:(ClosureSignature parameterClause:(ParameterClause "(" parameters:(FunctionParameterList (FunctionParameter firstName:"a" ":" type:(IdentifierType name:"Int"))) ")") "in") "}"))dump"},
                    // shorthand parameters
                    {R"swift(let c = { a, b in })swift", SyntaxKind::ClosureExpr,
                     R"dump((ClosureExpr "{" signature:(ClosureSignature parameters:(ClosureShorthandParameterList (ClosureShorthandParameter name:"a" ",") (ClosureShorthandParameter name:"b")) "in") "}"))dump"},
                    // the grammar's prefix `&` is an in-out expression
                    {R"swift(func g() { swap(&a, &b) })swift", SyntaxKind::FunctionCallExpr,
                     R"dump((FunctionCallExpr calledExpression:(IdentifierExpr name:"swap") "(" arguments:(LabeledExprList (LabeledExpr expression:(InOutExpr "&" expression:(IdentifierExpr name:"a")) ",") (LabeledExpr expression:(InOutExpr "&" expression:(IdentifierExpr name:"b")))) ")"))dump"},
                    // `A & B` arrives as two specifiers
                    {R"swift(class C: A & B, @unchecked Sendable {})swift",
                     SyntaxKind::InheritanceClause,
                     R"dump((InheritanceClause ":" elements:(InheritedTypeList (InheritedType type:(CompositionType elements:(CompositionTypeElementList (CompositionTypeElement type:(IdentifierType name:"A") "&") (CompositionTypeElement type:(IdentifierType name:"B")))) ",") (InheritedType type:(AttributedType attributes:(AttributeList (Attribute "@" name:"unchecked")) baseType:(IdentifierType name:"Sendable"))))))dump"},
                    {R"swift(var a: Outer.Inner.Type)swift", SyntaxKind::TypeAnnotation,
                     R"dump((TypeAnnotation ":" type:(MetatypeType baseType:(MemberType baseType:(IdentifierType name:"Outer") "." name:"Inner") "." name:"Type")))dump"},
                    {R"swift(var a: (x: Int, Y))swift", SyntaxKind::TypeAnnotation,
                     R"dump((TypeAnnotation ":" type:(TupleType "(" elements:(TupleTypeElementList (TupleTypeElement firstName:"x" ":" type:(IdentifierType name:"Int") ",") (TupleTypeElement type:(IdentifierType name:"Y"))) ")")))dump"},
                    // `!` has no node in the grammar
                    {R"swift(weak var d: Delegate!)swift", SyntaxKind::TypeAnnotation,
                     R"dump((TypeAnnotation ":" type:(ImplicitlyUnwrappedOptionalType wrappedType:(IdentifierType name:"Delegate") "!")))dump"},
                    {R"swift(func r() -> some View {})swift", SyntaxKind::ReturnClause,
                     R"dump((ReturnClause "->" type:(SomeOrAnyType specifier:"some" baseType:(IdentifierType name:"View"))))dump"},
                    {R"swift(protocol P { var a: A { get set } })swift",
                     SyntaxKind::VariableDecl, R"dump((VariableDecl keyword:"var" bindings:(PatternBindingList (PatternBinding pattern:(IdentifierPattern name:"a") typeAnnotation:(TypeAnnotation ":" type:(IdentifierType name:"A")) accessors:(AccessorBlock "{" (Unknown <getter_specifier> "get") (Unknown <setter_specifier> "set") "}")))))dump"},
                    {R"swift(protocol P { associatedtype Item: Equatable = Int })swift",
                     SyntaxKind::AssociatedtypeDecl,
                     R"dump((AssociatedtypeDecl keyword:"associatedtype" name:"Item" inheritanceClause:(InheritanceClause ":" elements:(InheritedTypeList (InheritedType type:(IdentifierType name:"Equatable")))) initializer:(TypeInitializerClause "=" type:(IdentifierType name:"Int"))))dump"},
                    {R"swift(typealias Cache = Dictionary<Key, Item>)swift",
                     SyntaxKind::TypealiasDecl,
                     R"dump((TypealiasDecl keyword:"typealias" name:"Cache" initializer:(TypeInitializerClause "=" type:(IdentifierType name:"Dictionary" genericArgumentClause:(GenericArgumentClause "<" arguments:(GenericArgumentList (GenericArgument type:(IdentifierType name:"Key") ",") (GenericArgument type:(IdentifierType name:"Item"))) ">")))))dump"},
                    {R"swift(struct S { init?(x: Double = 0, _ y: Int...) throws {} })swift",
                     SyntaxKind::InitializerDecl,
                     R"dump((InitializerDecl keyword:"init" "?" signature:(FunctionSignature parameterClause:(ParameterClause "(" parameters:(FunctionParameterList (FunctionParameter firstName:"x" ":" type:(IdentifierType name:"Double") defaultValue:(InitializerClause "=" expression:"0") ",") (FunctionParameter firstName:"_" secondName:"y" ":" type:(IdentifierType name:"Int") "...")) ")") "throws") body:(CodeBlock "{" "}")))dump"},
                    {R"swift(func g() { Pair<Key, Value>.empty() })swift",
                     SyntaxKind::FunctionCallExpr,
                     R"dump((FunctionCallExpr calledExpression:(MemberAccessExpr base:(SpecializeExpr expression:(IdentifierExpr name:"Pair") genericArgumentClause:(GenericArgumentClause "<" arguments:(GenericArgumentList (GenericArgument type:(IdentifierType name:"Key") ",") (GenericArgument type:(IdentifierType name:"Value"))) ">")) "." name:"empty") "(" arguments:(LabeledExprList) ")"))dump"},
                    {R"swift(func g() { Outer.Inner<Int>.make() })swift", SyntaxKind::FunctionCallExpr, R"dump((FunctionCallExpr calledExpression:(MemberAccessExpr base:(SpecializeExpr expression:(MemberAccessExpr base:(IdentifierExpr name:"Outer") "." name:"Inner") genericArgumentClause:(GenericArgumentClause "<" arguments:(GenericArgumentList (GenericArgument type:(IdentifierType name:"Int"))) ">")) "." name:"make") "(" arguments:(LabeledExprList) ")"))dump"},
                    {R"swift(func g() { handler?(x) })swift", SyntaxKind::FunctionCallExpr,
                     R"dump((FunctionCallExpr calledExpression:(OptionalChainingExpr expression:(IdentifierExpr name:"handler") "?") "(" arguments:(LabeledExprList (LabeledExpr expression:(IdentifierExpr name:"x"))) ")"))dump"},
                    {R"swift(let (a, b): (Foo, Bar) = x)swift", SyntaxKind::PatternBinding,
                     R"dump((PatternBinding pattern:(TuplePattern "(" (IdentifierPattern name:"a") "," (IdentifierPattern name:"b") ")") typeAnnotation:(TypeAnnotation ":" type:(TupleType "(" elements:(TupleTypeElementList (TupleTypeElement type:(IdentifierType name:"Foo") ",") (TupleTypeElement type:(IdentifierType name:"Bar"))) ")")) initializer:(InitializerClause "=" expression:(IdentifierExpr name:"x"))))dump"},
                    {R"swift(@objc public final class A {})swift", SyntaxKind::ClassDecl,
                     R"dump((ClassDecl attributes:(AttributeList (Attribute "@" name:"objc")) modifiers:(ModifierList (DeclModifier name:"public") (DeclModifier name:"final")) keyword:"class" name:"A" memberBlock:(MemberBlock "{" "}")))dump"},
                    {R"swift(enum E { case c(x: Int = 0, Y) })swift",
                     SyntaxKind::EnumCaseParameterClause,
                     R"dump((EnumCaseParameterClause "(" parameters:(EnumCaseParameterList (EnumCaseParameter firstName:"x" ":" type:(IdentifierType name:"Int") defaultValue:(InitializerClause "=" expression:"0") ",") (EnumCaseParameter type:(IdentifierType name:"Y"))) ")"))dump"},
                    // a parenthesised existential keeps its protocol
                    {R"swift(func f(with resource: (any Resource)?) {})swift",
                     SyntaxKind::FunctionParameter,
                     R"dump((FunctionParameter firstName:"with" secondName:"resource" ":" type:(OptionalType wrappedType:(TupleType elements:(TupleTypeElementList (TupleTypeElement "(" type:(SomeOrAnyType specifier:"any" baseType:(IdentifierType name:"Resource")) ")"))) "?")))dump"},
                    {R"swift(var a: (any Foo.Bar))swift", SyntaxKind::TypeAnnotation,
                     R"dump((TypeAnnotation ":" type:(TupleType elements:(TupleTypeElementList (TupleTypeElement "(" type:(SomeOrAnyType specifier:"any" baseType:(MemberType baseType:(IdentifierType name:"Foo") "." name:"Bar")) ")")))))dump"},
                    // the grammar knows no `sending`; the type behind it stays
                    {R"swift(func f(x: sending Foo) {})swift", SyntaxKind::FunctionParameter,
                     R"dump((FunctionParameter firstName:"x" ":" type:(IdentifierType name:"Foo")))dump"},
                    // the keyword `class` as a class restriction
                    {R"swift(protocol P: class {})swift", SyntaxKind::InheritanceClause,
                     R"dump((InheritanceClause ":" elements:(InheritedTypeList (InheritedType type:(ClassRestrictionType "class")))))dump"},
                    // a subscript is not a call
                    {R"swift(func g() { a[0] })swift", SyntaxKind::Unknown,
                     R"dump((Unknown <subscript_call> base:(IdentifierExpr name:"a") (Unknown <call_suffix> (Unknown <value_arguments> "[" (Unknown <value_argument> "0") "]"))))dump"},
                };
    // One parser serves all rows, so each parse after the first also shows that nothing left from
    // earlier snippets changes the result.
    SwiftParser parser;
    // Similar constructs can have different shapes, so one row is no model for another.
    // `@Published` has a separate "@" and an IdentifierType as its name, `@objc` and `@unchecked`
    // have "@" and a plain token, and `@escaping` is a single token that includes the sign. Code
    // that reads attribute names meets all three forms.
    for (const ShapeCase& c : cases) {
        // The rows share the same check lines, so a failure's line number can't tell which snippet
        // it came from. The trace adds the source to failure messages until the end of the
        // iteration.
        SCOPED_TRACE(c.source);
        auto tree = parser.parse(c.source);
        // Has to come before the arrow accesses below, which need a tree behind the result. It
        // doesn't say that the input was valid: the deep nesting test of the visitor expects a
        // tree even from a run of unclosed brackets.
        ASSERT_TRUE(tree.ok());
        // Syntax errors are asked of the tree, apart from the result's ok(). This counts for
        // syntax the grammar lacks, such as `Delegate!` and `sending Foo`: the dump of one node
        // could look right while an error lay elsewhere in the tree.
        EXPECT_FALSE(tree->hasSyntaxErrors());
        // For `swap(&a, &b)` the search goes from the root through the function and its body and
        // stops at the FunctionCallExpr. The dump starts there: `swap` as the called expression,
        // then a list whose first LabeledExpr holds `&a` and the comma and whose second holds
        // `&b`. The whole subtree is compared, so a change in how a nested kind or field is
        // printed breaks each row that contains it, not just the row written for it.
        EXPECT_EQ(SyntaxTree::dump(firstOfKind(tree->root(), c.kind)), c.dump);
    }
}

// The grammar knows no typed `throws(E)`; it reads as a plain `throws` and the signature keeps
// its return clause, without an error.
TEST(SyntaxShapeTests, TypedThrowsReadsAsPlainThrows) {
    // The error type leaves no trace in these dumps: `throws(MyError) -> Int` gives the token
    // "throws" followed directly by the return clause. The second row adds `async` and a space
    // before the parenthesis, which may change nothing beyond the extra token. The third is a
    // closure, whose ClosureSignature ends with "in". Its empty `()` is a ParameterClause, not a
    // list of shorthand parameters.
    const ShapeCase cases[] = {
        {R"swift(func g() throws(MyError) -> Int {})swift", SyntaxKind::FunctionSignature,
         R"dump((FunctionSignature parameterClause:(ParameterClause "(" parameters:(FunctionParameterList) ")") "throws" returnClause:(ReturnClause "->" type:(IdentifierType name:"Int"))))dump"},
        {R"swift(func g() async throws (MyError) -> Int {})swift", SyntaxKind::FunctionSignature,
         R"dump((FunctionSignature parameterClause:(ParameterClause "(" parameters:(FunctionParameterList) ")") "async" "throws" returnClause:(ReturnClause "->" type:(IdentifierType name:"Int"))))dump"},
        {R"swift(let f = { () throws(E) -> Void in })swift", SyntaxKind::ClosureSignature,
         R"dump((ClosureSignature parameterClause:(ParameterClause "(" parameters:(FunctionParameterList) ")") "throws" returnClause:(ReturnClause "->" type:(IdentifierType name:"Void")) "in"))dump"},
    };
    SwiftParser parser;
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.source);
        auto tree = parser.parse(c.source);
        ASSERT_TRUE(tree.ok());
        // The dump below covers just the signature, so an error left for `(MyError)` elsewhere in
        // the tree would show up here and not there.
        EXPECT_FALSE(tree->hasSyntaxErrors());
        // This also pins where the return clause ends up. If `-> Int` landed outside the
        // signature, the dump would stop after "throws"; in the closure row the clause would be
        // missing before "in".
        EXPECT_EQ(SyntaxTree::dump(firstOfKind(tree->root(), c.kind)), c.dump);
    }
}

} // namespace
} // namespace ordalis::syntax
