// Sources shaped to break the parser: long runs that once corrupted the runtime's heap.
#include "syntax/Syntax.h"

#include <gtest/gtest.h>

#include <string>

namespace ordalis::syntax {
namespace {

std::string repeated(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(HostileSourceTests, LongRunsParseWithoutCorruptingTheHeap) {
    struct Case {
        const char* name;
        std::string source;
        bool hasErrors;
    };
    const Case cases[] = {
        {"65,535 comment lines", repeated("// c\n", 65535), false},
        {"65,535 unclosed parentheses", repeated("(", 65535), true},
        {"65,535 unclosed square brackets", repeated("[", 65535), true},
        {"65,535 unclosed braces", repeated("{", 65535), true},
    };
    SwiftParser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = parser.parse(c.source);
        ASSERT_TRUE(tree.ok()) << tree.error().message;
        EXPECT_EQ(tree->hasSyntaxErrors(), c.hasErrors);
    }
}

} // namespace
} // namespace ordalis::syntax
