/*
 * Covers two helpers for readers: parentPath, which shortens a slash-separated path by one part,
 * and guardedDecode, which runs a reading function and turns what it throws into a DecodeFault for
 * a second function. The caller gets one result, from whichever of the two functions finished the
 * work.
 */
#include <ordalis/support/DecodeGuard.h>
#include <ordalis/support/PathComponents.h>

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ordalis;

TEST(PathComponents, ParentPathDropsTheLastNonEmptyPart) {
    // Empty parts vanish, so "//M//G//" counts as M and G and leaves "M". A leading slash is lost
    // too: the parent of an absolute path comes back relative.
    struct Case {
        std::string path, parent;
    } cases[] = {
        {"M/G/F.swift/E", "M/G/F.swift"},
        {"M/G", "M"},
        {"M", ""},
        {"", ""},
        {"/", ""},
        {"//M//G//", "M"},
        {"/abs/path/File.swift", "abs/path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(parentPath(c.path), c.parent);
    }
}

// Every reader runs under the guard: a fault thrown below its own checks becomes its error value.
TEST(DecodeGuard, TurnsLibraryAndAllocationFaultsIntoTheReadersError) {
    struct Case {
        const char* name;
        // Reserving more than max_size() throws std::length_error before memory is requested,
        // which keeps tooLarge apart from outOfMemory.
        void (*raise)();
        DecodeFault fault;
    } cases[] = {
        {"json", [] { nlohmann::json::parse("{").clear(); }, DecodeFault::malformed},
        {"memory", [] { throw std::bad_alloc(); }, DecodeFault::outOfMemory},
        {"length", [] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); },
         DecodeFault::tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts empty, so an error function that is not called cannot match the expected fault.
        std::optional<DecodeFault> seen;
        const std::string result = guardedDecode(
            [&]() -> std::string {
                c.raise();
                return "read";
            },
            [&](DecodeFault fault, std::string_view what) -> std::string {
                seen = fault;
                EXPECT_FALSE(what.empty());
                return "error";
            });
        EXPECT_EQ(result, "error");
        EXPECT_EQ(seen, c.fault);
    }
}

TEST(DecodeGuard, PassesTheReadThroughWhenNothingIsThrown) {
    const int value =
        guardedDecode([] { return 7; }, [](DecodeFault, std::string_view) { return -1; });
    EXPECT_EQ(value, 7);
}
