/*
 * Checks the pass that rewrites Swift source before the grammar sees it. SourcePreparer::prepare
 * overwrites constructs the grammar cannot parse with spaces and lists the blanked ranges, while
 * the text keeps its length. Offsets found in the prepared text therefore hold for the source as
 * well. The first test compares exact output and checks the ranges; the second feeds text that
 * ends inside an open literal or comment.
 */
#include "syntax/parser/SourcePreparer.h"

#include <gtest/gtest.h>

#include <string>

namespace ordalis::syntax {
namespace {

// Many cases pair a construct that must go with a look-alike that must stay. The word sending
// vanishes before a type but stays as a variable or label, and a directive is blanked at the start
// of a line but not after other code or inside a multi-line string.
TEST(SourcePreparerTests, BlanksWhatTheGrammarCannotParseAndNothingElse) {
    struct Case {
        const char* name;
        // The NUL case passes an explicit length of 6, since a literal would otherwise end at its
        // first NUL.
        std::string source;
        // As long as the source, with line feeds in the same places. "f(x, ())" becomes "f(x",
        // four spaces and ")": the comma goes with the void argument, or it would be left
        // dangling. For "#_sourceLocation" just the "#" goes, leaving a plain identifier.
        std::string prepared;
    };
    // What is blanked can depend on context. On a type's member, nonisolated(unsafe) loses the 8
    // characters of "(unsafe)" and keeps the modifier; on a local variable all 19 go. An attribute
    // after a statement goes inside a case body but stays in a plain function body. In "a\rb\r\nc"
    // the lone CR turns into LF and the CR of the CRLF into a space, so six characters stay six
    // and each line end counts once.
    const Case cases[] = {
        {"directive lines", "#if os(iOS)\nlet a = 1\n  #elseif DEBUG\nlet b\n#else\n#endif\n",
         "           \nlet a = 1\n               \nlet b\n     \n      \n"},
        {"comment after a directive stays", "#endif // done\n", "       // done\n"},
        {"block comment after a directive stays", "#else /* a\nb */\n", "      /* a\nb */\n"},
        {"not a directive", "#ifdef\n#available\nx #if y\n", "#ifdef\n#available\nx #if y\n"},
        {"a single-line string ends at its line", "let s = \"\n#if A\n", "let s = \"\n     \n"},
        {"inside a multi-line string", "let s = \"\"\"\n#if A\n\"\"\"\n#endif\n",
         "let s = \"\"\"\n#if A\n\"\"\"\n      \n"},
        {"inside a raw string", "let s = #\"\"\"\n\"\"\"\n#if A\n\"\"\"#\n",
         "let s = #\"\"\"\n\"\"\"\n#if A\n\"\"\"#\n"},
        {"inside a block comment", "/* /* nested */\n#if A */\n#if B\n",
         "/* /* nested */\n#if A */\n     \n"},
        {"after an interpolation", "let s = \"\\(a(\"x)\"))\"\n#if B\n",
         "let s = \"\\(a(\"x)\"))\"\n     \n"},
        {"void argument alone", "f(())\ng( () )\n", "f(  )\ng(    )\n"},
        {"void argument with a label", "f(a: ())\n", "f(     )\n"},
        {"void argument first", "f((), x)\n", "f(    x)\n"},
        {"void argument last", "f(x, ())\n", "f(x    )\n"},
        {"calls and types stay", "f()\nlet g: () -> Void = {}\nreturn ()\n",
         "f()\nlet g: () -> Void = {}\nreturn ()\n"},
        {"sending before a type", "func f(x: sending Foo, y:\tsending [A]) -> sending @B C",
         "func f(x:         Foo, y:\t        [A]) ->         @B C"},
        {"sending as a name stays",
         "sending x\nf(a: sending)\nlet sending: S\nb.sending c\nq::sending d",
         "sending x\nf(a: sending)\nlet sending: S\nb.sending c\nq::sending d"},
        {"thrown type", "func f() throws(E) -> A\nlet g: () throws (M.E<T>) -> Void",
         "func f() throws    -> A\nlet g: () throws          -> Void"},
        {"throws not followed by a type stays",
         "`throws`(x)\nthrows\n(a)\nrethrows(b)\nthrowsX(c)\na.throws(d)\nf() throws(\"\") {}",
         "`throws`(x)\nthrows\n(a)\nrethrows(b)\nthrowsX(c)\na.throws(d)\nf() throws(\"\") {}"},
        {"argument of nonisolated", "nonisolated(unsafe) var n: N?\nnonisolated var m: M",
         "nonisolated         var n: N?\nnonisolated var m: M"},
        {"attribute after a statement in a case body",
         "switch x {\ncase .a: g(); @MainActor func h() {}\ncase .b:\n  @objc(k) var k = 1\n"
         "@unknown default: f(x as @Sendable () -> Void)\n}",
         "switch x {\ncase .a: g();            func h() {}\ncase .b:\n  @objc(k) var k = 1\n"
         "@unknown default: f(x as @Sendable () -> Void)\n}"},
        {"attributes outside a case body stay", "func f() { g(); @MainActor func h() {} }",
         "func f() { g(); @MainActor func h() {} }"},
        {"await after try", "if let v = try await load() {}\nlet w = try? await f()\nawait g()",
         "if let v = try       load() {}\nlet w = try?       f()\nawait g()"},
        {"macro without arguments",
         "func f(at l: Loc = #_sourceLocation, id: String = #fileID) {}\nlet m = #m(1) + #n {}",
         "func f(at l: Loc =  _sourceLocation, id: String = #fileID) {}\nlet m = #m(1) + #n {}"},
        {"diagnostics", "#if A\n#error(\"no // /* \\\" )\") // why\n  #warning(\"w\")\n#endif",
         "     \n" + std::string(24, ' ') + "// why\n               \n      "},
        {"function type as a value", "let t = (() throws -> T).self\nlet u = (A).self",
         "let t =                 .self\nlet u = (A).self"},
        {"unnamed label in a function type",
         "typealias H = (_: Node, _: Int) -> Void\nfunc f(_: A) {}\nlet c = { (_: B) in }\n"
         "case a(_: C)",
         "typealias H = (   Node,    Int) -> Void\nfunc f(_: A) {}\nlet c = { (_: B) in }\n"
         "case a(   C)"},
        {"unnamed label of an associated value, not of a case pattern",
         "enum E {\n    case starred(_: Int? = nil), plain\n}\nswitch e { case .starred(_: x): 1 }",
         "enum E {\n    case starred(   Int? = nil), plain\n}\nswitch e { case .starred(_: x): 1 "
         "}"},
        {"nonisolated(unsafe) on a local variable loses the whole modifier",
         "func f() {\n    nonisolated(unsafe) let x = 1\n}\nstruct S { nonisolated(unsafe) var y = "
         "2 }\n"
         "extension S { nonisolated(unsafe) static var w = 0 }\nlet c = { nonisolated(unsafe) var "
         "z = 3 }",
         "func f() {\n                        let x = 1\n}\nstruct S { nonisolated         var y = "
         "2 }\n"
         "extension S { nonisolated         static var w = 0 }\nlet c = {                     var "
         "z = 3 }"},
        {"consume operator",
         "_ = consume value\nlet y = consume(x)\nf(consume a, b)\nreturn consume c\nconsume = 1\n"
         "let consumer = consume.x",
         "_ =         value\nlet y = consume(x)\nf(        a, b)\nreturn         c\nconsume = 1\n"
         "let consumer = consume.x"},
        {"a run of # longer than any raw-string delimiter",
         "let a = 1 " + std::string(40, '#') + "\nlet s = " + std::string(32, '#') + "\"x\"" +
             std::string(32, '#'),
         "let a = 1 " + std::string(40, ' ') + "\nlet s = " + std::string(32, '#') + "\"x\"" +
             std::string(32, '#')},
        {"lone CR becomes LF, CRLF keeps one line end", "a\rb\r\nc", "a\nb \nc"},
        {"NUL becomes a space", std::string("a\0#if\0", 6), "a #if "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourcePreparer::Prepared prepared = SourcePreparer::prepare(c.source);
        EXPECT_EQ(prepared.text, c.prepared);
        // An assertion that stops the test, because the range checks below apply bounds taken from
        // the source to the prepared text.
        ASSERT_EQ(prepared.text.size(), c.source.size());
        for (const auto& span : prepared.blanked) {
            // Has to hold before substr is called, which throws when its start lies past the end
            // of the text.
            ASSERT_LE(span.end, c.source.size());
            // Ranges are half open, from start up to but not including end, and an empty one is
            // not allowed.
            EXPECT_LT(span.start, span.end);
            // A listed range holds nothing but spaces, so a line break, including one made from a
            // lone CR, cannot lie inside it.
            EXPECT_EQ(prepared.text.substr(span.start, span.end - span.start),
                      std::string(span.end - span.start, ' '));
        }
    }
}

TEST(SourcePreparerTests, UnterminatedLiteralsAndCommentsEndAtTheEnd) {
    // Each text opens something and stops before its closing mark: a multi-line string, a block
    // comment, a raw string and an interpolation. The search for the end has to stop at the end of
    // the text.
    const std::string sources[] = {"let s = \"\"\"\n#if", "/* open\n#if A", "let s = #\"x",
                                   "\"\\("};
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        // Length alone is compared, since it is what keeps offsets valid however the open
        // construct is treated.
        EXPECT_EQ(SourcePreparer::prepare(source).text.size(), source.size());
    }
}

} // namespace
} // namespace ordalis::syntax
