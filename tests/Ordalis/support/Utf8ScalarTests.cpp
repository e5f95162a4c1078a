/*
 * Checks strict UTF-8 decoding at the edges of each sequence length. decodeUtf8 reads one scalar
 * from the front of the bytes, and isWellFormedUtf8 judges a whole text; the table runs both over
 * the same bytes, so the two cannot drift apart unnoticed.
 */
#include <ordalis/support/Utf8Scalar.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ordalis::decodeUtf8;
using ordalis::isWellFormedUtf8;
using ordalis::Utf8Scalar;

TEST(Utf8Scalar, DecodesWellFormedSequencesAndRefusesEveryMalformedOne) {
    struct Case {
        const char* name;
        // A std::string, because the NUL case needs a length of one; a literal holding just NUL
        // would convert to an empty string.
        std::string bytes;
        // Scalar value and number of bytes used. For E2 82 AC the payload bits are 2, 02 and 2C,
        // so 0x2000 + 0x80 + 0x2C = 0x20AC in 3 bytes. E0 9F BF would give 0x7FF, which fits in
        // two bytes, so it is refused as overlong.
        std::optional<Utf8Scalar> expected;
    } cases[] = {
        {"ASCII", "a", Utf8Scalar{U'a', 1}},
        {"NUL", std::string(1, '\0'), Utf8Scalar{0, 1}},
        {"only the first scalar", "ab", Utf8Scalar{U'a', 1}},
        {"lowest two bytes", "\xC2\x80", Utf8Scalar{0x80, 2}},
        {"highest two bytes", "\xDF\xBF", Utf8Scalar{0x7FF, 2}},
        {"lowest three bytes", "\xE0\xA0\x80", Utf8Scalar{0x800, 3}},
        {"just below the surrogates", "\xED\x9F\xBF", Utf8Scalar{0xD7FF, 3}},
        {"just above the surrogates", "\xEE\x80\x80", Utf8Scalar{0xE000, 3}},
        {"euro sign", "\xE2\x82\xAC", Utf8Scalar{0x20AC, 3}},
        {"lowest four bytes", "\xF0\x90\x80\x80", Utf8Scalar{0x10000, 4}},
        {"highest scalar", "\xF4\x8F\xBF\xBF", Utf8Scalar{0x10FFFF, 4}},
        {"emoji", "\xF0\x9F\x98\x80", Utf8Scalar{0x1F600, 4}},
        {"nothing", "", std::nullopt},
        {"stray continuation", "\x80", std::nullopt},
        {"last continuation", "\xBF", std::nullopt},
        {"overlong two bytes C0", "\xC0\xAF", std::nullopt},
        {"overlong two bytes C1", "\xC1\xBF", std::nullopt},
        {"overlong three bytes", "\xE0\x9F\xBF", std::nullopt},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", std::nullopt},
        {"lowest surrogate", "\xED\xA0\x80", std::nullopt},
        {"highest surrogate", "\xED\xBF\xBF", std::nullopt},
        {"just above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"lead F5", "\xF5\x80\x80\x80", std::nullopt},
        {"lead FE", "\xFE", std::nullopt},
        {"lead FF", "\xFF", std::nullopt},
        {"truncated two bytes", "\xC3", std::nullopt},
        {"truncated three bytes", "\xE2\x82", std::nullopt},
        {"truncated four bytes", "\xF0\x9F\x98", std::nullopt},
        {"ASCII in place of a continuation", "\xC3(", std::nullopt},
        {"lead in place of a continuation", "\xE2\xC2\x80", std::nullopt},
        {"bad last continuation", "\xF0\x9F\x98\x41", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected);
        // Empty input is where the two functions differ: there is no scalar to decode, yet the
        // text is well formed.
        EXPECT_EQ(isWellFormedUtf8(c.bytes), c.bytes.empty() || c.expected.has_value());
        // One ASCII byte in front moves the sequence off the start; the verdict must not depend on
        // its position.
        EXPECT_TRUE(isWellFormedUtf8("x" + c.bytes) == isWellFormedUtf8(c.bytes));
    }
}

TEST(Utf8Scalar, AWholeTextIsWellFormedOnlyWhenEveryScalarIs) {
    EXPECT_TRUE(isWellFormedUtf8("let \xCF\x80 = \"\xE2\x82\xAC\xF0\x9F\x98\x80\""));
    // The same text less the emoji's last byte, so the closing quote stands where a continuation
    // byte is due.
    EXPECT_FALSE(isWellFormedUtf8("let \xCF\x80 = \"\xE2\x82\xAC\xF0\x9F\x98\""));
    EXPECT_FALSE(isWellFormedUtf8(std::string(10000, 'a') + "\xED\xA0\x80"));
}

} // namespace
