/*
 * Checks the Swift parser from text or file to typed syntax tree. Bad UTF-8, unreadable files and
 * an exhausted work limit come back as a ParseError, whereas broken Swift still gives a tree that
 * reports syntax errors. Later tests compare a parser that prepares its source with one that does
 * not, collecting declarations through a visitor to show that preparation loses none that matter.
 * That comparison is made first on small samples and then on a folder of real projects.
 */
#include "syntax/Syntax.h"

#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace ordalis::syntax {
namespace {

TEST(SwiftParserTests, ParsesAClassIntoItsDeclaration) {
    SwiftParser parser;
    auto tree = parser.parse("class A<T>: B, P {}");
    ASSERT_TRUE(tree.ok());
    // statements() holds general nodes; as<ClassDecl>() gives the typed view, which is tested
    // before its accessors are used.
    auto decl = tree->root().statements().at(0).as<ClassDecl>();
    ASSERT_TRUE(decl);
    EXPECT_EQ(decl.name().text(), "A");
    EXPECT_EQ(decl.genericParameterClause().parameters().at(0).name().text(), "T");
    EXPECT_EQ(decl.inheritanceClause().inheritedTypes().size(), 2u);
    EXPECT_FALSE(tree->hasSyntaxErrors());
    // The tree reproduces its source to the character, spaces included.
    EXPECT_EQ(tree->root().fullText(), "class A<T>: B, P {}");
}

TEST(SwiftParserTests, TextThatIsNotUtf8IsAParseFailure) {
    const std::string sources[] = {
        "let a = \"\xff\"", "\xc0\xaf",         "\xed\xa0\x80", // overlong, surrogate
        "let b = \xe2\x82", "\xf4\x90\x80\x80",                 // truncated, above U+10FFFF
    };
    // Shared by all the texts, including the valid one at the end, so a refused text must not
    // spoil the next parse.
    SwiftParser parser;
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        auto tree = parser.parse(source);
        ASSERT_FALSE(tree.ok());
        EXPECT_EQ(tree.error().kind, ParseError::Kind::InvalidUtf8);
    }
    // Holds characters of two, three and four bytes, so each multi-byte length is accepted at
    // least once.
    auto valid = parser.parse("let \xcf\x80 = \"\xe2\x82\xac\xf0\x9f\x98\x80\"");
    ASSERT_TRUE(valid.ok());
    EXPECT_FALSE(valid->hasSyntaxErrors());
}

TEST(SwiftParserTests, FileThatCannotBeReadIsAParseFailure) {
    SwiftParser parser;
    // One path does not exist and the other is a folder; both count as Unreadable, and the message
    // has to name the path.
    const std::filesystem::path paths[] = {"/nonexistent/Missing.swift",
                                           std::filesystem::temp_directory_path()};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.string());
        auto tree = parser.parseFile(path);
        ASSERT_FALSE(tree.ok());
        EXPECT_EQ(tree.error().kind, ParseError::Kind::Unreadable);
        EXPECT_NE(tree.error().message.find(path.string()), std::string::npos);
    }
}

TEST(SwiftParserTests, ParsesAFile) {
    pelidor::testing::TemporaryFolder folder;
    auto path =
        folder.addFile("ordalis-swift-parser-test.swift", "struct S {\r\n  let a: Int\r\n}\r\n");
    SwiftParser parser;
    auto tree = parser.parseFile(path);
    ASSERT_TRUE(tree.ok());
    auto decl = tree->root().statements().at(0).as<StructDecl>();
    EXPECT_EQ(decl.members().at(0).line(), 2u);
}

// Recovered trees are walked like any other; every node's text lies within the source.
TEST(SwiftParserTests, SyntaxErrorsGiveARecoveredTree) {
    const std::string sources[] = {
        "class {",
        "func f( {",
        "let = ",
        "}}}} class A",
        "struct S { var x: }",
        "enum E { case }",
        "x as? ",
        "@",
        "#if",
        "f(((",
        "\"unterminated",
        "/* open",
        "extension : {}",
        "func f() -> { }",
        "let x = [1, 2",
        "import",
    };
    SwiftParser parser;
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        auto tree = parser.parse(source);
        // A recovered tree counts as success, so callers that care about broken source have to ask
        // hasSyntaxErrors() as well.
        ASSERT_TRUE(tree.ok());
        EXPECT_TRUE(tree->root());
        // Nodes wait on an explicit stack instead of being visited by recursion. The last child is
        // taken first, which does no harm because each node is checked on its own.
        std::vector<SyntaxNode> pending{tree->root()};
        while (!pending.empty()) {
            SyntaxNode node = pending.back();
            pending.pop_back();
            // Together these checks give one chain: full start, start, end, source size. Text
            // taken from a node's range therefore stays inside the source.
            EXPECT_LE(node.fullStartOffset(), node.startOffset());
            EXPECT_LE(node.startOffset(), node.endOffset());
            EXPECT_LE(node.endOffset(), source.size());
            EXPECT_GE(node.line(), 1u);
            for (SyntaxNode child : node.children())
                pending.push_back(child);
        }
        (void)tree->dump(true);
    }
}

// Found by fuzzing: tree-sitter-swift 0.7.1 does not finish on these when they end without a
// line break.
// The parse's limit is work, not time: a text that needs N steps parses with N and fails with
// N - 1, every time, however busy the machine. The default limit leaves real code far below it.
TEST(SwiftParserTests, TheParseLimitIsWorkAndGivesTheSameAnswerEveryTime) {
    // The loop builds 15,190 bytes of valid code, enough for the step count to be compared with
    // the size.
    std::string source;
    for (int i = 0; i < 300; ++i)
        source += "class C" + std::to_string(i) + ": B { func f(a: [A]) -> A? { a.first } }\n";
    SwiftParser measuring;
    ASSERT_TRUE(measuring.parse(source).ok());
    const std::uint64_t steps = measuring.lastParseSteps();
    // Keeps the "one step fewer" case apart from "no steps", and keeps the subtraction from
    // wrapping below zero.
    ASSERT_GT(steps, 10u);
    // The default allowance is a fixed minimum plus an amount per byte, so it grows with the text.
    EXPECT_LT(steps, WorkBudget::minimumParseSteps + source.size() * WorkBudget::parseStepsPerByte);
    // With 15,190 bytes this demands at most 759 steps, since 759 * 20 = 15,180 while 760 * 20 =
    // 15,200.
    EXPECT_LT(steps * 20, source.size()) << "real code takes far less than a step per byte";

    struct Case {
        const char* title;
        // A zero in stepsPerByte leaves this as the whole allowance, which lets a case sit exactly
        // on the limit. The last case does the reverse: no minimum and one step per byte, so
        // 15,190 steps.
        std::uint64_t minimumSteps;
        std::uint64_t stepsPerByte;
        bool parses;
    } cases[] = {
        {"exactly its steps", steps, 0, true},
        {"one step fewer", steps - 1, 0, false},
        {"no steps", 0, 0, false},
        {"per byte", 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SwiftParser::Options options;
        options.minimumParseSteps = c.minimumSteps;
        options.parseStepsPerByte = c.stepsPerByte;
        SwiftParser parser(options);
        // The same parser runs three times, so the allowance has to start afresh with each parse;
        // if it carried over, the exact case would fail on its second run.
        for (int run = 0; run < 3; ++run) {
            auto tree = parser.parse(source);
            // Stops the test on a mismatch, because the error is read next and exists only after a
            // failed parse.
            ASSERT_EQ(tree.ok(), c.parses);
            if (!c.parses) {
                EXPECT_EQ(tree.error().kind, ParseError::Kind::ParserFailed);
                EXPECT_EQ(tree.error().message, "the Swift parser gave up (work limit)");
            }
        }
    }
}

TEST(SwiftParserTests, BrokenFilesWithoutAFinalLineBreakFinish) {
    // Both texts end without a line break, and they have to come back as recovered trees within
    // the default work limit.
    const std::string sources[] = {"extenonsi Qux: Bar.{ fukc f(() { Har);", ".{ f(() { b;"};
    SwiftParser parser;
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        auto tree = parser.parse(source);
        ASSERT_TRUE(tree.ok());
        EXPECT_TRUE(tree->hasSyntaxErrors());
        EXPECT_LE(tree->root().endOffset(), source.size());
    }
}

TEST(SwiftParserTests, VoidArgumentsAndDirectivesNoLongerBreakTheParse) {
    SwiftParser parser;
    // The false turns off source preparation, so this parser shows what the grammar does with the
    // text as written.
    SwiftParser unprepared(SwiftParser::Options{false});
    const std::string sources[] = {
        "f(())\ncompletion?(.success(()))\n",
        "class C {\n  #if os(iOS)\n  func a() {}\n  #else\n  func b() {}\n  #endif\n  func c() "
        "{}\n}\n",
    };
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        // Shows that the sample really needs preparing. If the grammar learns to read these
        // constructs, this expectation is the one to fail.
        EXPECT_TRUE(unprepared.parse(source)->hasSyntaxErrors());
        auto tree = parser.parse(source);
        ASSERT_TRUE(tree.ok());
        EXPECT_FALSE(tree->hasSyntaxErrors());
        // The tree gives back the text as written, with directives and void arguments in place
        // instead of the blanks the grammar saw. The last character is cut off because the final
        // line break lies outside the root.
        EXPECT_EQ(tree->root().fullText(), std::string_view(source).substr(0, source.size() - 1));
    }
}

// Declarations as "Kind name", for comparing the trees of the same file.
class DeclarationCollector final : public SyntaxVisitor {
public:
    // Counts by key, such as "ClassDecl A", so two declarations of the same kind and name give 2.
    std::map<std::string, int> found;

protected:
    // Asks for the children too; without that, members and nested types would be missing from the
    // count.
    VisitAction add(const SyntaxNode& node, std::string_view name) {
        ++found[std::string(syntaxKindName(node.kind())) + " " + std::string(name)];
        return VisitAction::VisitChildren;
    }
    VisitAction visitClassDecl(const ClassDecl& n) override { return add(n, n.name().text()); }
    VisitAction visitStructDecl(const StructDecl& n) override { return add(n, n.name().text()); }
    VisitAction visitEnumDecl(const EnumDecl& n) override { return add(n, n.name().text()); }
    VisitAction visitProtocolDecl(const ProtocolDecl& n) override {
        return add(n, n.name().text());
    }
    // An extension has no name of its own, so the type it extends stands in for one.
    VisitAction visitExtensionDecl(const ExtensionDecl& n) override {
        return add(n, n.extendedType().trimmedText());
    }
    VisitAction visitTypealiasDecl(const TypealiasDecl& n) override {
        return add(n, n.name().text());
    }
    VisitAction visitFunctionDecl(const FunctionDecl& n) override {
        return add(n, n.name().text());
    }
    // Initializers share one key, so they can be told apart by number only.
    VisitAction visitInitializerDecl(const InitializerDecl& n) override { return add(n, "init"); }
    // One declaration can bind several names: "let a = 1, b = 2" adds both a and b. The results of
    // add are dropped, as the visitor needs a single answer for the whole declaration.
    VisitAction visitVariableDecl(const VariableDecl& n) override {
        for (const PatternBinding& binding : n.bindings())
            add(n, binding.pattern().trimmedText());
        return VisitAction::VisitChildren;
    }
    VisitAction visitEnumCaseElement(const EnumCaseElement& n) override {
        return add(n, n.name().text());
    }
};

// Tokens come in source order without overlap; trivia relies on it.
void expectTokensInSourceOrder(const SyntaxTree& tree) {
    std::uint32_t previousEnd = 0;
    for (std::size_t i = 0; i < tree.tokenCount(); ++i) {
        const auto& token = tree.tokenRecord(std::uint32_t(i));
        // Touching is allowed: a token may start exactly where the previous one ended.
        ASSERT_GE(token.start, previousEnd);
        // Leading and trailing trivia surround the token, so the outer range must contain the
        // inner one.
        ASSERT_LE(token.leadingStart, token.start);
        ASSERT_GE(token.trailingEnd, token.end);
        previousEnd = token.end;
    }
    EXPECT_LE(previousEnd, tree.source().size());
}

std::map<std::string, int> declarations(const SyntaxTree& tree) {
    // A new collector for each tree keeps the counts of two parses separate.
    DeclarationCollector collector;
    collector.walk(tree.root());
    return collector.found;
}

// Constructs the grammar cannot read, met in real projects, which lost the declarations after
// them: prepared, each parses without an error and keeps them.
TEST(SwiftParserTests, ConstructsTheGrammarCannotReadLoseNoDeclarations) {
    const struct {
        const char* name;
        std::string source;
        // Not a full list: it names the declarations around and after the construct, those that a
        // bad recovery would swallow.
        std::vector<std::string> kept;
    } cases[] = {
        {"nonisolated(unsafe)",
         "class A {\n    nonisolated(unsafe) var n: N?\n    var m: M\n}",
         {"ClassDecl A", "VariableDecl n", "VariableDecl m"}},
        {"attributed local function after a statement in a case",
         "extension A {\n    func f() {\n        switch x {\n        case .a: g(); @MainActor func "
         "h() {}\n        default: break\n        }\n    }\n    func k() {}\n}",
         {"ExtensionDecl A", "FunctionDecl f", "FunctionDecl h", "FunctionDecl k"}},
        {"if let with try await",
         "class A {\n    func f() async throws {\n        if let v = try await load() { use(v) "
         "}\n    }\n    func next() {}\n}",
         {"ClassDecl A", "FunctionDecl f", "FunctionDecl next"}},
        {"#_sourceLocation default argument",
         "struct S {\n    func f(at l: Loc = #_sourceLocation, id: String = #fileID) {}\n    "
         "func g() {}\n}",
         {"StructDecl S", "FunctionDecl f", "FunctionDecl g"}},
        {"#error and #warning in a type body",
         "struct S {\n#if DEBUG\n    #error(\"no\")\n    #warning(\"careful\")\n    var a: A\n"
         "#endif\n    var b: B\n}",
         {"StructDecl S", "VariableDecl a", "VariableDecl b"}},
        {"function type as a value",
         "func f() {\n    try unsafeBitCast(fn, to: (() throws -> T).self)()\n}\nfunc g() {}",
         {"FunctionDecl f", "FunctionDecl g"}},
        {"typed throws",
         "func load() async throws(LoadError) -> Data {}\nfunc next() {}",
         {"FunctionDecl load", "FunctionDecl next"}},
        {"unnamed label in a function type",
         "typealias H = (_: Node) -> Void\nstruct S {}",
         {"TypealiasDecl H", "StructDecl S"}},
        {"nonisolated(unsafe) on a local variable",
         "func f() {\n    nonisolated(unsafe) let x = 1\n    print(x)\n}\nfunc g() {}",
         {"FunctionDecl f", "VariableDecl x", "FunctionDecl g"}},
        {"associated value with a default",
         "enum E {\n    case starred(_: Int? = nil)\n    case plain\n}\nstruct S {}",
         {"EnumDecl E", "StructDecl S"}},
        {"consume operator",
         "func f(value: [Int]) {\n    _ = consume value\n}\nfunc g() {}",
         {"FunctionDecl f", "FunctionDecl g"}},
    };
    SwiftParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = parser.parse(c.source);
        ASSERT_TRUE(tree.ok());
        EXPECT_FALSE(tree->hasSyntaxErrors());
        std::map<std::string, int> found = declarations(*tree);
        // Indexing the map adds a zero for a missing key, so a lost declaration reads 0 and one
        // found twice reads 2; both fail.
        for (const std::string& declaration : c.kept)
            EXPECT_EQ(found[declaration], 1) << declaration;
    }
}

// On a real project: every file parses, none has syntax errors, and the directive pre-pass
// loses no declaration that the parse without it finds.
TEST(SwiftParserTests, RealProjectParsesWithoutLosingDeclarations) {
    std::filesystem::path corpus = PELIDOR_SHARED_CORPUS_DIR;
    // With an error code, a folder that cannot be examined leads to the skip below instead of an
    // exception.
    std::error_code error;
    if (!std::filesystem::is_directory(corpus, error))
        GTEST_SKIP() << "no shared corpus at " << corpus;
    SwiftParser parser;
    // Parses each file a second time without preparation, as the baseline for the comparison.
    SwiftParser unprepared(SwiftParser::Options{false});
    int files = 0;
    int withErrors = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        if (entry.path().extension() != ".swift")
            continue;
        SCOPED_TRACE(entry.path().string());
        ++files;
        auto tree = parser.parseFile(entry.path());
        auto plain = unprepared.parseFile(entry.path());
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(plain.ok());
        // Counted instead of asserted, so one file with errors does not keep the rest from being
        // checked.
        withErrors += tree->hasSyntaxErrors() ? 1 : 0;
        expectTokensInSourceOrder(*tree);
        // Not const, since looking up a declaration missing from this tree inserts a zero count.
        auto with = declarations(*tree);
        for (const auto& [declaration, count] : declarations(*plain)) {
            // Recovery from a construct the grammar cannot read makes declarations of other
            // text, such as a variable named "(unsafe)"; the pre-pass rightly loses those.
            if (declaration.find('(') == std::string::npos) {
                // At least as many, not equally many: the plain parse can lose declarations after
                // a construct it cannot read, and the prepared one may then find more.
                EXPECT_GE(with[declaration], count) << declaration;
            }
        }
    }
    // A folder without Swift files would otherwise pass with nothing checked.
    EXPECT_GT(files, 0);
    EXPECT_EQ(withErrors, 0);
}

} // namespace
} // namespace ordalis::syntax
