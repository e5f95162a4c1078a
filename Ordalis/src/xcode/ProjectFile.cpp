/*
 * Opens a project bundle and answers questions about its targets, groups and source files. `open`
 * reads the text and hands it to `decode`, which parses it into a property list and passes that to
 * `ProjectFileDecoder`. The queries walk the decoded storage and give pointers into it, so their
 * results last only as long as that storage. It also keeps the disk stamps that
 * `isUnchangedOnDisk` compares with the present state.
 */
#include "xcode/ProjectFile.h"

#include "xcode/BundleFile.h"
#include "xcode/PlistParser.h"
#include "xcode/ProjectFileDecoder.h"
#include "xcode/ProjectFileStorage.h"

#include <ordalis/support/CanonicalString.h>

#include <string>

namespace ordalis::xcode {

namespace {

// Far above any real project file; a bigger one is treated as hostile.
constexpr std::uintmax_t maximumProjectFileSize = 512u * 1024u * 1024u;

// The size test keeps `size() - 6` from wrapping around. The match is case-sensitive.
bool endsWithSwift(const std::optional<std::string>& name) {
    return name && name->size() >= 6 && name->compare(name->size() - 6, 6, ".swift") == 0;
}

// Walks the tree with its own stack, pushing children in reverse so that files come out in tree
// order. An excluded element is dropped before its children are pushed, so nothing below it is
// reached.
void appendSynchronizedSwiftFiles(const Target& target, const FileElement& root,
                                  std::vector<const FileElement*>& files) {
    std::vector<const FileElement*> stack{&root};
    while (!stack.empty()) {
        const FileElement* element = stack.back();
        stack.pop_back();
        if (element->isExcluded(target))
            continue;
        if (element->kind == FileElement::Kind::synchronizedFile && endsWithSwift(element->path))
            files.push_back(element);
        for (auto it = element->children.rbegin(); it != element->children.rend(); ++it)
            stack.push_back(*it);
    }
}

} // namespace

ProjectFile::ProjectFile(std::unique_ptr<Storage> storage)
    : m_storage(std::move(storage)) {}
// Defaulted here rather than in the header, because destroying the `unique_ptr` needs `Storage` to
// be complete.
ProjectFile::ProjectFile(ProjectFile&&) noexcept = default;
ProjectFile& ProjectFile::operator=(ProjectFile&&) noexcept = default;
ProjectFile::~ProjectFile() = default;

Result<ProjectFile, ProjectFileError> ProjectFile::open(const std::filesystem::path& bundlePath) {
    // Stamped before reading: a change while it is read makes the stamp stale, never the project.
    const std::filesystem::path file = bundlePath / "project.pbxproj";
    const DiskStamp stamp = DiskStamp::of(file);
    auto text = readBundleFile(bundlePath, "project.pbxproj", maximumProjectFileSize);
    if (!text.ok())
        return std::move(text).error();
    auto project = decode(text.value(), folderHoldingBundle(bundlePath));
    // Joins the folder stamps that the decoder has put in the same list.
    if (project.ok())
        project.value().m_storage->readFromDisk.emplace_back(file, stamp);
    return project;
}

bool ProjectFile::isUnchangedOnDisk() const {
    for (const auto& [path, stamp] : m_storage->readFromDisk) {
        if (!(DiskStamp::of(path) == stamp))
            return false;
    }
    return true;
}

Result<ProjectFile, ProjectFileError>
ProjectFile::decode(std::string_view text, const std::filesystem::path& projectFolder) {
    auto parsed = parsePlist(text);
    if (!parsed.ok())
        return ProjectFileError{parsed.error().description()};
    // The decoder works on the tree in `parsed`, which has to live until it is done.
    return ProjectFileDecoder(parsed.value(), projectFolder).decode();
}

std::vector<const Target*> ProjectFile::nativeTargets() const {
    std::vector<const Target*> result;
    for (const Target* target : m_storage->targets) {
        if (target->kind == Target::Kind::native)
            result.push_back(target);
    }
    return result;
}

const Target* ProjectFile::nativeTarget(std::string_view name) const {
    for (const Target* target : m_storage->targets) {
        if (target->kind == Target::Kind::native && canonicalEquals(target->name, name))
            return target;
    }
    return nullptr;
}

std::vector<const Target*> ProjectFile::targets(std::string_view name) const {
    std::vector<const Target*> result;
    for (const Target* target : m_storage->targets) {
        if (canonicalEquals(target->name, name))
            result.push_back(target);
    }
    return result;
}

Result<const BuildPhase*, ProjectFileError>
ProjectFile::sourcesBuildPhase(const Target& target) const {
    // Tested before the search: the missing phase could be the sources phase, and null would then
    // claim that the target has none.
    if (target.hasDanglingBuildPhase)
        return ProjectFileError{"target " + target.name + " names a build phase that is missing"};
    for (const BuildPhase* phase : target.buildPhases) {
        if (phase->isa == "PBXSourcesBuildPhase")
            return phase;
    }
    return static_cast<const BuildPhase*>(nullptr);
}

Result<std::vector<const FileElement*>, ProjectFileError>
ProjectFile::sourceFiles(const Target& target) const {
    auto phase = sourcesBuildPhase(target);
    if (!phase.ok())
        return std::move(phase).error();
    std::vector<const FileElement*> files;
    // Without a sources phase or a file list the result still gets the synchronized files below.
    if (phase.value() != nullptr && phase.value()->files) {
        for (const BuildFile& buildFile : *phase.value()->files) {
            if (buildFile.file != nullptr)
                files.push_back(buildFile.file);
        }
    }
    for (const FileElement* root : target.synchronizedGroups)
        appendSynchronizedSwiftFiles(target, *root, files);
    return files;
}

const std::vector<const FileElement*>& ProjectFile::groups() const {
    return m_storage->groups;
}

// The pointer is set in any opened project, since decoding fails without a main group.
const FileElement& ProjectFile::mainGroup() const {
    return *m_storage->mainGroup;
}

} // namespace ordalis::xcode
