/*
 * Declares a decoder that borrows a parsed property list and owns the storage that receives the
 * objects built from it. Lookup tables keyed by text views hold plain pointers to source values
 * and model objects, so the private steps share their results through members, not return values.
 * Those steps mostly return void, so decode() is the one place where a failure becomes a Result.
 */
#pragma once

#include "xcode/PlistValue.h"
#include "xcode/ProjectFile.h"
#include "xcode/ProjectFileStorage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ordalis::xcode {

// Turns a parsed project file into its object model and checks the group tree. Used once.
class ProjectFileDecoder {
public:
    ProjectFileDecoder(const PlistValue& root, std::filesystem::path projectFolder);

    Result<ProjectFile, ProjectFileError> decode();

private:
    struct DiskItem {
        std::string name;
        bool isFolder;
    };

    void indexObjects();
    void makeObjects();
    void linkChildren();
    void checkNesting();
    void makeTargets();
    void makePhase(BuildPhase& phase, const PlistValue& object);
    void makeTarget(Target& target, const PlistValue& object);
    void linkExceptions();
    void expandSynchronizedFolders();
    std::vector<DiskItem> listFolder(const std::filesystem::path& location);
    void expandFolder(FileElement& folder, const std::filesystem::path& location,
                      std::size_t depth);
    void collectGroups();
    std::optional<std::filesystem::path> folderOf(const FileElement& element) const;

    const PlistValue* object(std::string_view id) const;
    const PlistValue* object(const PlistValue* reference) const;
    /// The object `reference` names when it has that `isa`, otherwise null.
    const PlistValue* objectOfKind(const PlistValue& reference, std::string_view isa) const;
    const PlistValue& rootProject() const;

    // Held by reference, so the property list must outlive the decoder.
    const PlistValue& m_root;
    std::filesystem::path m_projectFolder;
    std::unique_ptr<ProjectFile::Storage> m_storage;
    // The keys of these maps are views that own no text: the strings behind them must stay alive
    // and unmoved while the maps are used.
    std::unordered_map<std::string_view, const PlistValue*> m_objects;
    std::unordered_map<std::string_view, FileElement*> m_elements;
    std::unordered_map<std::string_view, Target*> m_targets;
    std::unordered_map<std::string_view, BuildPhase*> m_phases;
    std::unordered_map<const FileElement*, std::size_t> m_depths;
    std::size_t m_synchronizedItems = 0;
};

} // namespace ordalis::xcode
