/*
 * Checks that a path is made absolute against the working folder and freed of dot segments, while
 * an empty path stays empty.
 */
#include <ordalis/support/AbsolutePath.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(AbsolutePath, RelativePathsGoBelowTheWorkingFolderAndAllAreNormal) {
    // Read at run time, so the expected values hold wherever the tests are started.
    const std::string here = std::filesystem::current_path().string();
    const struct Case {
        std::string path;
        std::string expected;
    } cases[] = {
        {"gen/Generated.xcodeproj", here + "/gen/Generated.xcodeproj"},
        {"./gen/../App.xcodeproj", here + "/App.xcodeproj"},
        {"/p/./a/../App.xcodeproj", "/p/App.xcodeproj"},
        {"/p/App.xcodeproj", "/p/App.xcodeproj"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ordalis::absoluteFromWorkingFolder(c.path), c.expected);
    }
}

} // namespace
