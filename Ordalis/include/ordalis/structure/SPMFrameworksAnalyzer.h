#pragma once

#include <ordalis/model/Node.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/FileManagerProtocol.h>
#include <ordalis/support/FileSystemError.h>
#include <ordalis/support/Result.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ordalis {

/// Finds the Swift packages that Xcode has checked out for a project in its build folder
/// (below "Library/Developer/Xcode/DerivedData" in the home folder, "SourcePackages/checkouts")
/// and turns each checkout into an external-framework module. All file-system access goes
/// through the file manager given at construction, which must outlive the analyzer. Nothing is
/// cached: every call looks again.
class ORDALIS_EXPORT SPMFrameworksAnalyzer {
public:
    explicit SPMFrameworksAnalyzer(FileManagerProtocol& fileManager);

    /// The project's build folder: the first folder of DerivedData, in listing order, whose name
    /// is the project's name followed by "-" (Xcode names them "<name>-<hash>"). The name is the
    /// bundle's last path component without its extension ("My.App" for My.App.xcodeproj).
    /// Absent when the name cannot be derived or no folder matches; a DerivedData folder that
    /// does not exist gives absent silently (there is none without Xcode); one that cannot be
    /// listed for another reason also gives absent, with one diagnostic line.
    std::optional<std::filesystem::path> derivedDataFolder(const std::string& projectPath) const;

    /// The "Source" (tried first) or "Sources" item of the checkout named `packageName` in the
    /// folder `checkouts`; absent when there is no such checkout or item. Fails when `checkouts`
    /// cannot be listed.
    Result<std::optional<std::filesystem::path>, FileSystemError>
    sourcesFolder(const std::string& packageName, const std::filesystem::path& checkouts) const;

    /// Every item below that sources folder (`listFiles`), or nothing when there is none. Fails
    /// as `sourcesFolder` does.
    Result<std::vector<std::filesystem::path>, FileSystemError>
    sourceFileURLs(const std::string& packageName, const std::filesystem::path& checkouts) const;

    /// Whether the project's build folder has "SourcePackages/checkouts". Never fails.
    bool hasPackageCheckouts(const std::string& projectPath) const;

    /// One module per checkout, in listing order: named after the checkout folder, of type
    /// `externalFramework` with the sources folder's path (or "") and `directory`, uuid "", and
    /// a source-file leaf (file name, uuid "") for each item whose name ends with ".swift".
    /// Fails when a folder of the checkouts cannot be listed.
    Result<NodeList, FileSystemError> externalFrameworks(const std::string& projectPath) const;

private:
    FileManagerProtocol& m_fileManager;
};

} // namespace ordalis
