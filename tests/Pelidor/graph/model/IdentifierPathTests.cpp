/*
 * Checks that a path keeps the exact bytes it was given, while its canonical comparisons treat
 * different spellings of one character as equal. Equality, order and output go by bytes; the
 * canonical calls, and NodeIdentifier equality, must give the answers of the ordalis string
 * functions. Equal texts share one interned entry, and the pointer from identity() is how the
 * tests see that sharing, even between threads.
 */
#include "graph/model/IdentifierPath.h"
#include "graph/model/NodeIdentifier.h"

#include <ordalis/support/CanonicalString.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace pelidor {
namespace {

// The composed and the decomposed é.
const std::string composed = "Caf\u00e9/Menu";
const std::string decomposed = "Cafe\u0301/Menu";

TEST(IdentifierPath, KeepsTheExactTextAndComparesItsBytes) {
    const IdentifierPath empty;
    EXPECT_EQ(empty.str(), "");
    EXPECT_EQ(empty, IdentifierPath(""));
    EXPECT_TRUE(empty.empty());

    const IdentifierPath path("A/B");
    EXPECT_EQ(path.str(), "A/B");
    EXPECT_EQ(path.identity(), IdentifierPath(std::string("A/B")).identity());
    EXPECT_NE(path.identity(), IdentifierPath("A/C").identity());
    EXPECT_EQ(path + "/C", "A/B/C");
    EXPECT_EQ("root/" + path, "root/A/B");
    EXPECT_LT(path, IdentifierPath("A/C"));
    std::ostringstream out;
    out << path;
    EXPECT_EQ(out.str(), "A/B");

    IdentifierPath grown = path;
    grown += "/C";
    EXPECT_EQ(grown, IdentifierPath("A/B/C"));
    EXPECT_EQ(path, "A/B") << "the copy it grew from is unchanged";

    // Canonically equal texts stay apart as texts.
    EXPECT_NE(IdentifierPath(composed), IdentifierPath(decomposed));
    EXPECT_EQ(IdentifierPath(decomposed).str(), decomposed);
}

TEST(IdentifierPath, CanonicalEqualityOrderAndHashAgreeWithTheStringFunctions) {
    // Besides plain names the list holds both spellings of é, malformed UTF-8 (stray 0xff and 0xfe
    // bytes, a three-byte sequence cut after two) and the angstrom sign U+212B, which is
    // canonically equal to U+00C5. Pairing the list with itself covers both orders of arguments
    // and each text against itself.
    const std::vector<std::string> texts = {"",       "A",        "A/B",       "a/B",
                                            composed, decomposed, "Caf\u00e9", "Z\xff\xfe",
                                            "Z\xff",  "\xe2\x82", "M/\u212b",  "M/\u00c5"};
    for (const auto& a : texts) {
        for (const auto& b : texts) {
            SCOPED_TRACE(a + " | " + b);
            const IdentifierPath pa(a), pb(b);
            EXPECT_EQ(pa.canonicallyEquals(pb), ordalis::canonicalEquals(a, b));
            EXPECT_EQ(pa.canonicalCompare(pb) < 0, ordalis::canonicalCompare(a, b) < 0);
            EXPECT_EQ(pa.canonicalCompare(pb) == 0, ordalis::canonicalCompare(a, b) == 0);
            EXPECT_EQ(pa.canonicalHash(), ordalis::canonicalHash(a));
            EXPECT_EQ(NodeIdentifier{a} == NodeIdentifier{b}, ordalis::canonicalEquals(a, b));
        }
    }
    const std::unordered_set<NodeIdentifier> ids = {NodeIdentifier{composed},
                                                    NodeIdentifier{decomposed}};
    // Both spellings must hash alike as well as compare equal, or the set could keep two entries.
    EXPECT_EQ(ids.size(), 1u);
}

// Threads that intern the same new texts at once all get the one entry of each.
TEST(IdentifierPath, ThreadsInterningTheSameTextsShareOneEntryEach) {
    constexpr int count = 2000;
    const auto intern = [](std::vector<const void*>& identities) {
        for (int i = 0; i < count; ++i) {
            const IdentifierPath path("Interned/At/Once/" + std::to_string(i) + "/Cafe\u0301");
            identities.push_back(path.identity());
            EXPECT_TRUE(path.canonicallyEquals(
                IdentifierPath("Interned/At/Once/" + std::to_string(i) + "/Caf\u00e9")));
        }
    };
    // The outer vector has its final size before a thread starts, so the references handed out
    // stay valid, and each thread fills only its own list, which needs no lock.
    std::vector<std::vector<const void*>> identities(4);
    std::vector<std::thread> threads;
    for (auto& list : identities)
        threads.emplace_back(intern, std::ref(list));
    for (auto& thread : threads)
        thread.join();
    // Each thread interns in the order of i, so equal lists mean that number i got the same
    // pointer in each of them.
    for (const auto& list : identities)
        EXPECT_EQ(list, identities.front());
    EXPECT_EQ(std::unordered_set<const void*>(identities[0].begin(), identities[0].end()).size(),
              static_cast<std::size_t>(count));
}

} // namespace
} // namespace pelidor
