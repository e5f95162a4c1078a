/*
 * Turns the Swift package checkouts that Xcode keeps for a project into module nodes. The bundle's
 * name leads to a folder in DerivedData and from there to SourcePackages/checkouts, where each
 * subfolder is taken as a package and becomes an external framework with its .swift files as flat
 * leaves. A missing build folder gives an empty result, but a checkouts folder that cannot be
 * listed is an error, so hasPackageCheckouts is the question to ask first.
 */
#include <ordalis/structure/SPMFrameworksAnalyzer.h>

#include <ordalis/support/PathComponents.h>

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/DiagnosticSink.h>

#include <algorithm>
#include <system_error>

namespace ordalis {

namespace {

namespace fs = std::filesystem;

// The bundle's name without its extension; absent for an empty path or a name of dots only.
std::optional<std::string> projectName(const std::string& projectPath) {
    // Empty components are left out, so a trailing slash does no harm: "/work/App.xcodeproj/"
    // still ends in "App.xcodeproj" and gives "App".
    const std::vector<std::string_view> components = nonEmptyComponents(projectPath, '/');
    if (components.empty())
        return std::nullopt;
    std::string_view name = components.back();
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; }))
        return std::nullopt;
    const std::size_t dot = name.rfind('.');
    // Only the last extension goes, so "My.App.xcodeproj" gives "My.App"; a dot in first place is
    // part of the name, so ".hidden" stays whole.
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

SPMFrameworksAnalyzer::SPMFrameworksAnalyzer(FileManagerProtocol& fileManager)
    : m_fileManager(fileManager) {}

std::optional<fs::path>
SPMFrameworksAnalyzer::derivedDataFolder(const std::string& projectPath) const {
    const std::optional<std::string> name = projectName(projectPath);
    if (!name)
        return std::nullopt;
    const fs::path derivedData =
        m_fileManager.homeDirectoryForCurrentUser() / "Library/Developer/Xcode/DerivedData";
    auto folders = m_fileManager.listDirectories(derivedData);
    if (!folders.ok()) {
        // Without Xcode (on Linux always) there is no DerivedData folder: no packages, no news.
        if (folders.error().code != std::errc::no_such_file_or_directory)
            reportDiagnostic(folders.error().localizedDescription());
        return std::nullopt;
    }
    // The hyphen keeps a project "App" from matching "Application-abc"; of several matching
    // folders, the first in the listing's order is taken.
    const std::string prefix = *name + "-";
    for (const fs::path& folder : folders.value()) {
        if (folder.filename().string().starts_with(prefix))
            return folder;
    }
    return std::nullopt;
}

Result<std::optional<fs::path>, FileSystemError>
SPMFrameworksAnalyzer::sourcesFolder(const std::string& packageName,
                                     const fs::path& checkouts) const {
    auto folders = m_fileManager.listDirectories(checkouts);
    if (!folders.ok())
        return std::move(folders).error();
    const auto checkout =
        std::find_if(folders->begin(), folders->end(), [&](const fs::path& folder) {
            return canonicalEquals(folder.filename().string(), packageName);
        });
    // A package without a checkout is a successful, empty answer, which callers can tell apart
    // from a listing that failed.
    if (checkout == folders->end())
        return std::optional<fs::path>();
    // The order matters when a package has both folders: "Source" is then used and "Sources"
    // ignored.
    for (const char* candidate : {"Source", "Sources"}) {
        if (m_fileManager.fileExists((*checkout / candidate).string()))
            return std::optional<fs::path>(*checkout / candidate);
    }
    return std::optional<fs::path>();
}

Result<std::vector<fs::path>, FileSystemError>
SPMFrameworksAnalyzer::sourceFileURLs(const std::string& packageName,
                                      const fs::path& checkouts) const {
    auto folder = sourcesFolder(packageName, checkouts);
    if (!folder.ok())
        return std::move(folder).error();
    // Without a sources folder there is nothing to list, so the package still becomes a module,
    // only without leaves.
    if (!folder.value())
        return std::vector<fs::path>();
    return m_fileManager.listFiles(folder.value()->string());
}

bool SPMFrameworksAnalyzer::hasPackageCheckouts(const std::string& projectPath) const {
    const std::optional<fs::path> buildFolder = derivedDataFolder(projectPath);
    // The optional is tested first because the path on the right dereferences it.
    return buildFolder &&
           m_fileManager.fileExists((*buildFolder / "SourcePackages" / "checkouts").string());
}

Result<NodeList, FileSystemError>
SPMFrameworksAnalyzer::externalFrameworks(const std::string& projectPath) const {
    const std::optional<fs::path> buildFolder = derivedDataFolder(projectPath);
    if (!buildFolder)
        return NodeList();
    const fs::path checkouts = *buildFolder / "SourcePackages" / "checkouts";
    auto packages = m_fileManager.listDirectories(checkouts);
    if (!packages.ok())
        return std::move(packages).error();
    NodeList modules;
    for (const fs::path& package : packages.value()) {
        const std::string name = package.filename().string();
        auto files = sourceFileURLs(name, checkouts);
        // One package that cannot be read ends the whole call with its error; the modules gathered
        // so far are not returned.
        if (!files.ok())
            return std::move(files).error();
        auto folder = sourcesFolder(name, checkouts);
        if (!folder.ok())
            return std::move(folder).error();
        NodeList leaves;
        for (const fs::path& file : files.value()) {
            // The identifier stays empty, as these files come from a disk listing and not from an
            // element of the project.
            if (endsWith(file.filename().string(), ".swift"))
                leaves.push_back(Node::sourceFile(file.filename().string(), ""));
        }
        const std::string externalProjectPath = folder.value() ? folder.value()->string() : "";
        // The directory type marks the path as the sources folder itself, which moduleSourceFiles
        // lists without asking a reader.
        modules.push_back(
            Node::module(name,
                         Module::ModuleType::externalFramework(
                             externalProjectPath, Module::ExternalFrameworkType::directory),
                         "", std::move(leaves)));
    }
    return modules;
}

} // namespace ordalis
