/*
 * Checks pathExtension against a table: the result is the last non-empty piece between dots and
 * slashes, with its case kept, so "swift" yields itself, "/p/a.b/c" yields "c" and "a.swift."
 * yields "swift".
 */
#include <ordalis/support/PathComponents.h>

#include <gtest/gtest.h>

namespace {

TEST(PathComponents, PathExtensions) {
    const struct Case {
        const char* path;
        const char* extension;
    } cases[] = {
        {"/p/App.xcodeproj", "xcodeproj"},
        {"/p/App.xcodeproj/", "xcodeproj"},
        {"/p/App.XCODEPROJ", "XCODEPROJ"},
        {"a.swift", "swift"},
        {"swift", "swift"},
        {"a.swift.orig", "orig"},
        {"/p/a.b/c", "c"},
        {"a.swift.", "swift"},
        {"", ""},
        {"/", ""},
        {".", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ordalis::pathExtension(c.path), c.extension);
    }
}

} // namespace
