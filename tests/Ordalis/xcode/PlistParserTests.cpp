/*
 * Feeds short texts to parsePlist and checks either the value it returns or the message, line and
 * column of its error. Good input is compared through dump, which walks the parsed tree
 * recursively and flattens it to one string, so a whole nested value takes one comparison. Bad
 * input is compared field by field, which pins the exact position as well as the wording. The last
 * test builds its input from the parser's own depth constant, so it follows the limit when that
 * changes.
 */
#include "xcode/PlistParser.h"

#include <gtest/gtest.h>

#include <string>

using ordalis::xcode::parsePlist;
using ordalis::xcode::PlistValue;

namespace {

// A compact, stable text form of a parsed value: strings in brackets, arrays in parentheses,
// dictionaries in braces, data as <hex>.
std::string dump(const PlistValue& value) {
    // The accessors return a null pointer when the value is of another kind, so the kind is found
    // by asking each in turn.
    if (const std::string* text = value.string())
        return "[" + *text + "]";
    if (const auto* data = value.data()) {
        static const char digits[] = "0123456789abcdef";
        std::string out = "<";
        // Taking the byte as unsigned keeps both table indexes within 0 to 15. For 0xbd, the shift
        // gives 11, which is 'b', and the mask gives 13, which is 'd'.
        for (unsigned char byte : data->bytes) {
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
        return out + ">";
    }
    std::string out;
    if (const auto* items = value.array()) {
        out = "(";
        // A comma follows each item, the last one too, so (a, b) and (a, b,) both dump as
        // ([a],[b],).
        for (const PlistValue& item : *items)
            out += dump(item) + ",";
        return out + ")";
    }
    out = "{";
    // A dictionary is the one kind left here. Entries are visited in stored order and none are
    // merged, which is how the duplicate-key case can see both.
    for (const auto& entry : *value.dictionary())
        out += entry.key + "=" + dump(entry.value) + ";";
    return out + "}";
}

TEST(PlistParser, ReadsValuesEscapesAndComments) {
    struct Case {
        const char* name;
        std::string text;
        // The text dump should give. In the octal case the literal is split after \x01, because a
        // C++ hex escape would otherwise swallow the digit 1 that follows. The parser reads at
        // most three octal digits, so \0011 is byte 1 and then the character 1.
        std::string expected;
    } cases[] = {
        {"unquoted", "abc_$/:.-09", "[abc_$/:.-09]"},
        {"dictionary", "{ a = b; c = (d, e,); }", "{a=[b];c=([d],[e],);}"},
        {"empty containers", "{a = (); b = {};}", "{a=();b={};}"},
        {"array without trailing comma", "(a, b)", "([a],[b],)"},
        {"comments", "// !$*UTF8*$!\n{ /* c */ a /* d */ = b; // e\n}", "{a=[b];}"},
        {"quoted", R"({"a b" = 'c"d';})", "{a b=[c\"d];}"},
        {"simple escapes", R"("\"\\\n\t\a\b\f\r\v\'\q")", "[\"\\\n\t\a\b\f\r\v'q]"},
        {"unicode escape", R"("caf\U00e9 \U20AC")", "[café €]"},
        {"short unicode escape", R"("\U41x")", "[Ax]"},
        {"surrogate pair", R"("\Ud83d\Ude00")", "[\U0001F600]"},
        {"octal escapes", R"("\101\12\0011\351")",
         "[A\n\x01"
         "1é]"},
        {"raw UTF-8", "\"Grüße 日本\"", "[Grüße 日本]"},
        {"byte-order mark", "\xEF\xBB\xBF{a = b;}", "{a=[b];}"},
        {"data", "<0fBD 77>", "<0fbd77>"},
        {"duplicate keys kept", "{a = 1; a = 2;}", "{a=[1];a=[2];}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = parsePlist(c.text);
        // A failed parse has no value to dump, so the test must stop here instead of reading it.
        ASSERT_TRUE(result.ok()) << result.error().description();
        EXPECT_EQ(dump(result.value()), c.expected);
    }
}

// The parser keeps both entries for a repeated key, so the choice between them is made at lookup.
TEST(PlistParser, FindLetsTheLaterKeyWin) {
    auto result = parsePlist("{a = 1; b = (x); a = 2;}");
    ASSERT_TRUE(result.ok());
    ASSERT_NE(result->findString("a"), nullptr);
    EXPECT_EQ(*result->findString("a"), "2");
    EXPECT_NE(result->findArray("b"), nullptr);
    // The typed lookups also check the kind: b exists but is an array, so asking for a string
    // gives null, the same answer as for a missing key.
    EXPECT_EQ(result->findString("b"), nullptr);
    EXPECT_EQ(result->find("c"), nullptr);
}

TEST(PlistParser, ReportsErrorsWithLineAndColumn) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t line;
        // Columns start at 1 and count characters, not bytes: in the é case the second é is column
        // 8, though it is the ninth byte. An unterminated string or comment is reported where it
        // opens, an unterminated container just past the end of the text. An error in an escape
        // points at its backslash.
        std::size_t column;
        std::string message;
    } cases[] = {
        {"empty", "", 1, 1, "the text holds no value"},
        {"only a comment", "// x\n", 2, 1, "the text holds no value"},
        {"unterminated string", "{\n  a = \"abc;\n}", 2, 7, "unterminated string"},
        {"unterminated comment", "{ /* x", 1, 3, "unterminated comment"},
        {"missing semicolon", "{a = b}", 1, 7, "expected ';' after a dictionary value"},
        {"missing equals", "{a b;}", 1, 4, "expected '=' after a dictionary key"},
        {"unterminated dictionary", "{a = b;", 1, 8, "unterminated dictionary: expected '}'"},
        {"unterminated array", "(a, b", 1, 6, "unterminated array: expected ')'"},
        {"bad array separator", "(a b)", 1, 4, "expected ',' or ')' in an array"},
        {"stray character", "{a = +;}", 1, 6,
         "unexpected character: expected a string, '{', '(' or '<'"},
        {"trailing text", "{} x", 1, 4, "unexpected text after the root value"},
        {"column counts characters", "{\"é\" = é;}", 1, 8,
         "unexpected character: expected a string, '{', '(' or '<'"},
        {"invalid UTF-8", "(\"a\xC3(\")", 1, 4, "the text is not valid UTF-8"},
        {"overlong UTF-8", "\"\xC0\xAF\"", 1, 2, "the text is not valid UTF-8"},
        {"encoded surrogate", "\"\xED\xA0\x80\"", 1, 2, "the text is not valid UTF-8"},
        {"NUL in string", std::string("\"a\0b\"", 5), 1, 3, "a string holds a NUL byte"},
        {"escaped NUL in a path", "{\n  path = \"App\\000/../../etc\";\n}", 2, 14,
         "a string holds a NUL byte"},
        {"short octal NUL", R"("\0")", 1, 2, "a string holds a NUL byte"},
        {"Unicode NUL", R"("a\U0000")", 1, 3, "a string holds a NUL byte"},
        {"binary property list", "bplist00\xD1\x01", 1, 9, "unexpected text after the root value"},
        {"lone high surrogate", R"("\Ud800x")", 1, 2,
         "a \\U escape holds a high surrogate without its low half"},
        {"lone low surrogate", R"("\Udc00")", 1, 2, "a \\U escape holds a lone low surrogate"},
        {"empty unicode escape", R"("\Ux")", 1, 2, "\\U needs hexadecimal digits"},
        {"large octal", R"("\777")", 1, 2, "an octal escape is larger than \\377"},
        {"odd data", "<abc>", 1, 5, "data holds an odd number of hexadecimal digits"},
        {"bad data", "<ax>", 1, 3, "expected a hexadecimal digit in data"},
        {"CRLF lines", "{\r\n\r\n=", 3, 1,
         "unexpected character: expected a string, '{', '(' or '<'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = parsePlist(c.text);
        // Reading the error is only meaningful once the parse is known to have failed.
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().message, c.message);
        EXPECT_EQ(result.error().line, c.line);
        EXPECT_EQ(result.error().column, c.column);
    }
}

TEST(PlistParser, RefusesNestingBeyondTheLimitWithoutOverflowingTheStack) {
    const std::size_t limit = ordalis::xcode::maximumPlistDepth;
    // Exactly the permitted depth must still parse, which catches a limit that is off by one.
    const std::string fits = std::string(limit, '(') + std::string(limit, ')');
    EXPECT_TRUE(parsePlist(fits).ok());

    // Far deeper than the limit, so a parser that recursed before checking the depth could exhaust
    // the stack here.
    const std::string deep = std::string(100000, '(') + std::string(100000, ')');
    auto result = parsePlist(deep);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().message, "arrays and dictionaries nest too deeply");
    // The error stands at the first bracket over the limit, which shows that parsing stops there
    // and does not read on.
    EXPECT_EQ(result.error().column, limit + 1);
}

} // namespace
