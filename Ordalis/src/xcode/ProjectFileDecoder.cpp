/*
 * Turns a parsed property list into the linked objects of a project: elements, build phases,
 * targets and groups. The `objects` dictionary is indexed by identifier, then an object is made
 * for each entry of a known kind, and later steps replace identifiers with pointers found in
 * lookup tables. Synchronized folders are read from disk once the group tree is linked and
 * checked. Everything made lives in one storage that passes to the `ProjectFile` at the end; a
 * failure on the way is thrown and becomes an error in `decode`.
 */
#include "xcode/ProjectFileDecoder.h"

#include <ordalis/support/DecodeGuard.h>

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <string>
#include <system_error>
#include <utility>

namespace ordalis::xcode {

namespace {

// Thrown inside the decoder only; `decode` turns it into a `ProjectFileError`.
struct DecodeFailure {
    std::string message;
};

[[noreturn]] void fail(std::string message) {
    throw DecodeFailure{std::move(message)};
}

// Names and paths over the limit are refused: each node id and text of the graph repeats them.
void checkLength(std::string_view text, std::string_view what, const std::string& id,
                 std::string_view field) {
    if (text.size() > maximumNameBytes)
        fail(std::string(what) + " " + id + " has a " + std::string(field) + " of " +
             std::to_string(text.size()) + " bytes, more than " + std::to_string(maximumNameBytes));
}

// An absent text passes. The explicit `string_view` picks the overload above, since a
// `std::string` would convert to either parameter type.
void checkLength(const std::optional<std::string>& text, std::string_view what,
                 const std::string& id, std::string_view field) {
    if (text)
        checkLength(std::string_view(*text), what, id, field);
}

// Gives nothing for any other `isa`, and `makeObjects` then tries targets and phases. The kinds
// for folders and files below a synchronized root are not in the table, because `expandFolder`
// makes those from disk.
std::optional<FileElement::Kind> elementKind(std::string_view isa) {
    using Kind = FileElement::Kind;
    static constexpr std::pair<std::string_view, Kind> kinds[] = {
        {"PBXFileReference", Kind::fileReference},
        {"PBXReferenceProxy", Kind::referenceProxy},
        {"PBXGroup", Kind::group},
        {"PBXVariantGroup", Kind::variantGroup},
        {"XCVersionGroup", Kind::versionGroup},
        {"PBXFileSystemSynchronizedRootGroup", Kind::synchronizedRootGroup},
    };
    for (const auto& [name, kind] : kinds) {
        if (name == isa)
            return kind;
    }
    return std::nullopt;
}

// An object with another `isa` makes no target, so references to it find nothing in `m_targets`.
std::optional<Target::Kind> targetKind(std::string_view isa) {
    if (isa == "PBXNativeTarget")
        return Target::Kind::native;
    if (isa == "PBXAggregateTarget")
        return Target::Kind::aggregate;
    if (isa == "PBXLegacyTarget")
        return Target::Kind::legacy;
    return std::nullopt;
}

// Goes by the suffix, so the kinds of phase need no list: the last 10 of the 20 characters of
// "PBXSourcesBuildPhase" match. The size test keeps `substr` in range and refuses the bare suffix.
bool isBuildPhase(std::string_view isa) {
    constexpr std::string_view suffix = "BuildPhase";
    return isa.size() > suffix.size() && isa.substr(isa.size() - suffix.size()) == suffix;
}

// A value of another type under `key` counts as absent, since `findString` gives null for both.
std::optional<std::string> optionalString(const PlistValue& object, std::string_view key) {
    const std::string* text = object.findString(key);
    return text == nullptr ? std::nullopt : std::optional<std::string>(*text);
}

// Folders that Xcode treats as single files (bundles, asset catalogues, models).
bool isPackageFolder(std::string_view name) {
    static constexpr std::array<std::string_view, 20> extensions = {
        ".xcassets",   ".xcdatamodeld", ".xcdatamodel", ".xcmappingmodel", ".bundle",
        ".framework",  ".xcframework",  ".app",         ".appex",          ".playground",
        ".docc",       ".scnassets",    ".mlpackage",   ".rcproject",      ".reality",
        ".xcstickers", ".icon",         ".xcodeproj",   ".xcworkspace",    ".plugin",
    };
    // The match is case-sensitive and needs something before the extension: "Assets.xcassets" is a
    // package folder, a bare ".xcassets" is not.
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
        return name.size() > extension.size() &&
               name.substr(name.size() - extension.size()) == extension;
    });
}

// What `id` names in `table`; null when `id` is null or names nothing there.
template <typename T>
T* lookUp(const std::unordered_map<std::string_view, T*>& table, const std::string* id) {
    if (id == nullptr)
        return nullptr;
    const auto found = table.find(*id);
    return found == table.end() ? nullptr : found->second;
}

} // namespace

// The lookup tables are keyed by views of strings in the property list, so that tree must live
// until `decode` has returned.
ProjectFileDecoder::ProjectFileDecoder(const PlistValue& root, std::filesystem::path projectFolder)
    : m_root(root)
    , m_projectFolder(std::move(projectFolder))
    , m_storage(std::make_unique<ProjectFile::Storage>()) {}

// The steps build on each other: elements must exist before children are linked, parents must be
// linked before nesting is checked, and the folder steps rely on that check and its depths. Groups
// are collected last, when the tree is complete. The storage is moved into the result, so a
// decoder can be used only once.
Result<ProjectFile, ProjectFileError> ProjectFileDecoder::decode() {
    return guardedDecode(
        [&]() -> Result<ProjectFile, ProjectFileError> {
            try {
                indexObjects();
                makeObjects();
                linkChildren();
                checkNesting();
                makeTargets();
                linkExceptions();
                expandSynchronizedFolders();
                collectGroups();
            } catch (DecodeFailure& failure) {
                return ProjectFileError{std::move(failure.message)};
            }
            return ProjectFile(std::move(m_storage));
        },
        [](DecodeFault fault, std::string_view what) -> Result<ProjectFile, ProjectFileError> {
            if (fault == DecodeFault::outOfMemory)
                return ProjectFileError{"not enough memory to read the project file"};
            return ProjectFileError{"cannot read the project file: " + std::string(what)};
        });
}

// Indexes only dictionaries with a string `isa`, which is why later code reads `findString("isa")`
// of an indexed object without a null test. Of two such entries with one identifier the later
// replaces the earlier; a later entry without an `isa` leaves the earlier in place.
void ProjectFileDecoder::indexObjects() {
    if (m_root.dictionary() == nullptr)
        fail("the project file is not a dictionary");
    const PlistValue* objects = m_root.find("objects");
    if (objects == nullptr || objects->dictionary() == nullptr)
        fail("the project file has no objects dictionary");
    for (const PlistValue::Entry& entry : *objects->dictionary()) {
        if (entry.value.dictionary() != nullptr && entry.value.findString("isa") != nullptr)
            m_objects[entry.key] = &entry.value;
    }
    // Called for its check alone, so that a text without a usable project fails before any object
    // is made.
    rootProject();
}

const PlistValue* ProjectFileDecoder::object(std::string_view id) const {
    const auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : found->second;
}

// Takes null and values that are not strings and gives null for them, so the result of `find` can
// be passed straight in.
const PlistValue* ProjectFileDecoder::object(const PlistValue* reference) const {
    const std::string* id = reference == nullptr ? nullptr : reference->string();
    return id == nullptr ? nullptr : object(*id);
}

// An object of another kind gives null just like a dangling reference, so callers need one test
// for both.
const PlistValue* ProjectFileDecoder::objectOfKind(const PlistValue& reference,
                                                   std::string_view isa) const {
    const PlistValue* found = object(&reference);
    return found != nullptr && *found->findString("isa") == isa ? found : nullptr;
}

// Throws when the project is unusable. `indexObjects` calls it once, so later steps can count on a
// result.
const PlistValue& ProjectFileDecoder::rootProject() const {
    const PlistValue* project = object(m_root.find("rootObject"));
    if (project == nullptr || *project->findString("isa") != "PBXProject")
        fail("the root object is missing or is not a project");
    return *project;
}

// Makes the elements, targets and phases in file order; of two objects with one identifier the
// later is kept, as the index is.
void ProjectFileDecoder::makeObjects() {
    for (const PlistValue::Entry& entry : *m_root.find("objects")->dictionary()) {
        // Compares addresses, so of entries A, B, A only the second A is used, at its own place in
        // the order. Entries that were not indexed are skipped too, as their lookup gives null or
        // a different entry.
        if (object(entry.key) != &entry.value)
            continue;
        const std::string& isa = *entry.value.findString("isa");
        // Objects of other kinds, such as "PBXBuildFile", get no object of their own; they stay in
        // the index and are read through `objectOfKind`.
        if (const auto kind = elementKind(isa)) {
            // The storage has to keep addresses as it grows: the tables, `parent` and `children`
            // point at these elements, and `expandFolder` appends more later.
            FileElement& element = m_storage->elements.emplace_back();
            element.kind = *kind;
            element.id = entry.key;
            element.name = optionalString(entry.value, "name");
            element.path = optionalString(entry.value, "path");
            element.sourceTree = optionalString(entry.value, "sourceTree").value_or("");
            const std::string_view what = element.isGroup() ? "group" : "file";
            checkLength(element.name, what, element.id, "name");
            checkLength(element.path, what, element.id, "path");
            m_elements[entry.key] = &element;
        } else if (const auto target = targetKind(isa)) {
            // Only kind and identifier are set now. `makeTarget` adds the rest once all targets
            // are in the table, since a dependency may name one further down the file.
            Target& made = m_storage->targetObjects.emplace_back();
            made.kind = *target;
            made.id = entry.key;
            m_targets[entry.key] = &made;
        } else if (isBuildPhase(isa)) {
            BuildPhase& phase = m_storage->phases.emplace_back();
            phase.id = entry.key;
            phase.isa = isa;
            m_phases[entry.key] = &phase;
        }
    }
}

// Fills `children` in listed order and sets `parent`. A group may be listed only once, while a
// file listed by several groups is a child of each and keeps the first as its `parent`.
void ProjectFileDecoder::linkChildren() {
    for (FileElement& group : m_storage->elements) {
        // The lookup cannot give null, as each element here was made from an indexed object with
        // this identifier.
        const PlistValue* children = object(group.id)->find("children");
        if (!group.isGroup() || children == nullptr)
            continue;
        if (children->array() == nullptr)
            fail("group " + group.id + " has children that are not a list");
        for (const PlistValue& reference : *children->array()) {
            const std::string* id = reference.string();
            FileElement* found = lookUp(m_elements, id);
            if (found == nullptr)
                fail("group " + group.id + " lists " + (id ? *id : "a value") +
                     ", which is no file element");
            FileElement& child = *found;
            // Tested before `parent` is set, so it also catches a single group that lists the same
            // subgroup twice.
            if (child.isGroup() && child.parent != nullptr)
                fail("group " + child.id + " is listed more than once");
            if (child.parent == nullptr)
                child.parent = &group;
            group.children.push_back(&child);
        }
    }
    const PlistValue* mainGroup = rootProject().find("mainGroup");
    const FileElement* found = lookUp(m_elements, mainGroup ? mainGroup->string() : nullptr);
    if (found == nullptr || !found->isGroup())
        fail("the project's main group is missing or is not a group");
    m_storage->mainGroup = found;
}

// With every group listed at most once, following parents either ends or runs in a cycle.
void ProjectFileDecoder::checkNesting() {
    // Marks an element whose chain is still being followed. Finished depths start at 1, so the two
    // cannot be confused.
    constexpr std::size_t visiting = 0;
    for (const FileElement& element : m_storage->elements) {
        std::vector<const FileElement*> chain;
        const FileElement* current = &element;
        // Climbs to a top element or to one met before. For A in B in C the chain is A, B, C and
        // `current` ends null; a later start at B stops at once. Each element joins a chain only
        // once, so the work stays linear.
        while (current != nullptr && !m_depths.contains(current)) {
            m_depths[current] = visiting;
            chain.push_back(current);
            current = current->parent;
        }
        // Earlier rounds have given their whole chain a depth, so an element still marked belongs
        // to the present chain and the climb has gone round in a circle.
        if (current != nullptr && m_depths[current] == visiting)
            fail("group " + current->id + " lies inside itself");
        // Counts on from the known ancestor, or from 0 when there is none, and works from the
        // outside in: C gets 1, B gets 2, A gets 3.
        std::size_t depth = current == nullptr ? 0 : m_depths[current];
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            m_depths[*it] = ++depth;
            if (depth > maximumGroupDepth)
                fail("groups nest more than " + std::to_string(maximumGroupDepth) + " deep");
        }
    }
}

// Fills in the phases and targets that `makeObjects` left bare, then turns the project's `targets`
// list into pointers. References that name no target are skipped. A target missing from that list
// is still made and can be reached through a dependency, but not by the queries of `ProjectFile`.
void ProjectFileDecoder::makeTargets() {
    for (BuildPhase& phase : m_storage->phases)
        makePhase(phase, *object(phase.id));
    for (Target& target : m_storage->targetObjects)
        makeTarget(target, *object(target.id));
    if (const PlistValue::Array* targets = rootProject().findArray("targets")) {
        for (const PlistValue& reference : *targets) {
            if (const Target* target = lookUp(m_targets, reference.string()))
                m_storage->targets.push_back(target);
        }
    }
}

// Without a `files` array the phase's list stays unset, which differs from an empty one.
// References that name no build file are dropped, but a build file whose `fileRef` names no
// element is kept with a null pointer, which `ProjectFile::sourceFiles` skips.
void ProjectFileDecoder::makePhase(BuildPhase& phase, const PlistValue& object) {
    const PlistValue::Array* files = object.findArray("files");
    if (files == nullptr)
        return;
    phase.files.emplace();
    for (const PlistValue& reference : *files) {
        if (const PlistValue* buildFile = objectOfKind(reference, "PBXBuildFile"))
            phase.files->push_back(
                {*reference.string(), lookUp(m_elements, buildFile->findString("fileRef"))});
    }
}

// Gaps are treated by kind: a dependency on an unknown target is kept with a null pointer, while a
// reference that names no synchronized root group is dropped. A missing name becomes an empty one.
void ProjectFileDecoder::makeTarget(Target& target, const PlistValue& object) {
    target.name = optionalString(object, "name").value_or("");
    checkLength(std::string_view(target.name), "target", target.id, "name");
    if (const PlistValue::Array* dependencies = object.findArray("dependencies")) {
        for (const PlistValue& reference : *dependencies) {
            if (const PlistValue* dependency = objectOfKind(reference, "PBXTargetDependency"))
                target.dependencies.push_back(
                    {*reference.string(), lookUp(m_targets, dependency->findString("target"))});
        }
    }
    // A missing phase does not fail the decode. The flag makes `ProjectFile::sourcesBuildPhase`
    // fail for this target alone, so the others can still be queried.
    if (const PlistValue::Array* phases = object.findArray("buildPhases")) {
        for (const PlistValue& reference : *phases) {
            if (const BuildPhase* phase = lookUp(m_phases, reference.string()))
                target.buildPhases.push_back(phase);
            else
                target.hasDanglingBuildPhase = true;
        }
    }
    if (const PlistValue::Array* groups = object.findArray("fileSystemSynchronizedGroups")) {
        for (const PlistValue& reference : *groups) {
            const FileElement* group = lookUp(m_elements, reference.string());
            if (group != nullptr && group->kind == FileElement::Kind::synchronizedRootGroup)
                target.synchronizedGroups.push_back(group);
        }
    }
}

// Gives each synchronized root group the paths that its exception sets list, with one
// `MembershipExceptions` per set. A set of another kind, with an unknown target or without a path
// list adds nothing, and neither do paths that are not strings.
void ProjectFileDecoder::linkExceptions() {
    for (FileElement& group : m_storage->elements) {
        const PlistValue::Array* sets = group.kind == FileElement::Kind::synchronizedRootGroup
                                            ? object(group.id)->findArray("exceptions")
                                            : nullptr;
        if (sets == nullptr)
            continue;
        for (const PlistValue& reference : *sets) {
            const PlistValue* set =
                objectOfKind(reference, "PBXFileSystemSynchronizedBuildFileExceptionSet");
            const Target* target = set ? lookUp(m_targets, set->findString("target")) : nullptr;
            const PlistValue::Array* paths = set ? set->findArray("membershipExceptions") : nullptr;
            if (target == nullptr || paths == nullptr)
                continue;
            MembershipExceptions& exceptions = group.exceptions.emplace_back();
            exceptions.target = target;
            for (const PlistValue& path : *paths) {
                if (path.string() != nullptr)
                    exceptions.paths.push_back(*path.string());
            }
        }
    }
}

// The folder an element stands for: its path resolved through its source tree and, for
// "<group>", through its enclosing groups. Absent for source trees that name build locations.
std::optional<std::filesystem::path>
ProjectFileDecoder::folderOf(const FileElement& element) const {
    // Climbs as long as the path is relative to the enclosing group. This ends because
    // `checkNesting` has ruled out cycles among parents.
    std::vector<const FileElement*> chain{&element};
    while (chain.back()->sourceTree == "<group>" && chain.back()->parent != nullptr)
        chain.push_back(chain.back()->parent);
    const std::string& tree = chain.back()->sourceTree;
    std::filesystem::path folder;
    // The chain ends on "<group>" only at an element without a parent, and `projectDirPath` counts
    // in that case alone.
    if (tree == "<group>") {
        const std::string* projectDirPath = rootProject().findString("projectDirPath");
        folder = projectDirPath ? m_projectFolder / *projectDirPath : m_projectFolder;
    } else if (tree == "SOURCE_ROOT") {
        folder = m_projectFolder;
    } else if (tree == "<absolute>") {
        folder = "/";
    } else {
        return std::nullopt;
    }
    // Joins the paths from the outermost element inwards; an element without one adds nothing.
    // With the project in /work, a group "App" under SOURCE_ROOT that holds "Sources" under
    // "<group>" gives /work/App/Sources.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->path)
            folder /= *(*it)->path;
    }
    return folder;
}

void ProjectFileDecoder::expandSynchronizedFolders() {
    // Items on disk are appended while walking, so walk by index over the roots found first.
    std::vector<FileElement*> roots;
    for (FileElement& element : m_storage->elements) {
        if (element.kind == FileElement::Kind::synchronizedRootGroup)
            roots.push_back(&element);
    }
    for (FileElement* root : roots) {
        // A root whose folder cannot be worked out gets no items from disk. The depth from
        // `checkNesting` makes levels on disk count on from the root's place in the group tree.
        if (const auto folder = folderOf(*root))
            expandFolder(*root, *folder, m_depths[root]);
    }
}

// The visible items of a folder in name order, folders marked; package folders count as files.
std::vector<ProjectFileDecoder::DiskItem>
ProjectFileDecoder::listFolder(const std::filesystem::path& location) {
    std::vector<DiskItem> items;
    // Taken before the listing, so a change made meanwhile does not slip into the stamp and can
    // still be noticed by `isUnchangedOnDisk`.
    m_storage->readFromDisk.emplace_back(location, DiskStamp::of(location));
    std::error_code error;
    // These forms report through `error` instead of throwing, so a folder that does not exist ends
    // the loop at once and gives no items.
    for (std::filesystem::directory_iterator it(location, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        // `symlink_status` does not follow links, so a link to a directory counts as a file and
        // the walk cannot go in circles through it. The name is examined here, before it is moved
        // into the item.
        std::error_code statusError;
        const bool isFolder =
            it->symlink_status(statusError).type() == std::filesystem::file_type::directory &&
            !isPackageFolder(name);
        items.push_back({std::move(name), isFolder});
        // Counts over all folders of the project, not just this one. Hidden items have been
        // skipped by now and do not count.
        if (++m_synchronizedItems > maximumSynchronizedItems)
            fail("synchronized folders hold more than " + std::to_string(maximumSynchronizedItems) +
                 " items");
    }
    // Directory iteration has no fixed order, so the sort is what gives the same tree on each run.
    std::sort(items.begin(), items.end(), [](const DiskItem& a, const DiskItem& b) {
        return canonicalCompare(a.name, b.name) < 0;
    });
    return items;
}

// Adds the items at `location` as children of `folder` and goes into each subfolder before the
// next item. `depth` is that of `folder` itself: below a root at depth 3, subfolders are expanded
// with 4. The limit also bounds the recursion.
void ProjectFileDecoder::expandFolder(FileElement& folder, const std::filesystem::path& location,
                                      std::size_t depth) {
    if (depth >= maximumGroupDepth)
        fail("folders below " + location.string() + " nest too deeply");
    // The first call passes the root group itself; deeper calls pass a folder that already holds
    // its root, so all items below share one.
    const FileElement& root = folder.synchronizedRoot ? *folder.synchronizedRoot : folder;
    for (DiskItem& item : listFolder(location)) {
        // `folder` is an element of this same storage, so appending must not move it.
        FileElement& child = m_storage->elements.emplace_back();
        child.kind = item.isFolder ? FileElement::Kind::synchronizedFolder
                                   : FileElement::Kind::synchronizedFile;
        // Counts from the root's folder: "Views" on the first level, "Views/Cell.swift" below it.
        // It has to be built before the name is moved into `path`.
        child.relativePath =
            folder.relativePath.empty() ? item.name : folder.relativePath + "/" + item.name;
        child.path = std::move(item.name);
        child.sourceTree = "<group>";
        child.parent = &folder;
        child.synchronizedRoot = &root;
        folder.children.push_back(&child);
        if (item.isFolder)
            expandFolder(child, location / *child.path, depth + 1);
    }
}

// Adds the main group's tree first, then the tree of each other group without a parent. Starting
// only at such tops keeps nested groups from being added twice.
void ProjectFileDecoder::collectGroups() {
    const auto addTree = [this](const FileElement& top) {
        std::vector<const FileElement*> stack{&top};
        while (!stack.empty()) {
            const FileElement* group = stack.back();
            stack.pop_back();
            m_storage->groups.push_back(group);
            // Pushed in reverse so that the first child is popped first, which gives pre-order
            // without recursion.
            for (auto it = group->children.rbegin(); it != group->children.rend(); ++it) {
                if ((*it)->isGroup())
                    stack.push_back(*it);
            }
        }
    };
    addTree(*m_storage->mainGroup);
    for (const FileElement& element : m_storage->elements) {
        if (element.isGroup() && element.parent == nullptr && &element != m_storage->mainGroup)
            addTree(element);
    }
}

} // namespace ordalis::xcode
