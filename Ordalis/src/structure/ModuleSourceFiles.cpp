/*
 * Finds the files on disk that belong to one module node. An external framework lists its package
 * folder; any other module first asks the reader which files its target compiles, and falls back
 * to the folders of its groups when the node holds no source file or the reader has no answer.
 * Reader failures on these two routes go back to the caller, whereas a package whose folder cannot
 * be found yields an empty list.
 */
#include <ordalis/structure/ModuleSourceFiles.h>

#include <ordalis/model/Group.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/SourceFile.h>
#include <ordalis/support/FileManager.h>

#include <algorithm>
#include <optional>
#include <string>

namespace ordalis {

namespace {

// Searches the subtree depth first and stops at the first hit; the node passed in is not tested
// itself, only its descendants.
bool holdsSourceFile(const Node& node) {
    return std::any_of(node.children().begin(), node.children().end(), [](const auto& child) {
        return child->template valueAs<SourceFile>() != nullptr || holdsSourceFile(*child);
    });
}

// The folders of a module: those of its own group nodes, by name, in order; its own name when
// none yields a folder.
StructureResult<std::vector<std::string>>
moduleFolders(const Node& node, const std::string& projectPath, const StructureAnalyzer& reader) {
    std::vector<std::string> names;
    for (const auto& child : node.children()) {
        const auto* group = child->valueAs<Group>();
        // A repeated group name would only repeat the same lookup, so it is asked once.
        if (group != nullptr && std::find(names.begin(), names.end(), group->name()) == names.end())
            names.push_back(group->name());
    }
    std::vector<std::string> folders;
    const auto lookUp = [&](const std::string& name) -> std::optional<StructureFailure> {
        auto folder = reader.pathToGroup(name, projectPath);
        if (!folder.ok())
            return std::move(folder).error();
        // Different names can lead to one folder, as a Swift package's project answers each name
        // with its sources group; listing that folder twice would double its files.
        if (folder.value() &&
            std::find(folders.begin(), folders.end(), *folder.value()) == folders.end())
            folders.push_back(*folder.value());
        return std::nullopt;
    };
    for (const auto& name : names) {
        if (auto failure = lookUp(name))
            return std::move(*failure);
    }
    if (folders.empty()) {
        if (auto failure = lookUp(node.value().name()))
            return std::move(*failure);
    }
    return folders;
}

std::vector<std::filesystem::path> packageFiles(const Module& module,
                                                const StructureAnalyzer& reader) {
    const auto& type = module.type();
    std::optional<std::string> folder;
    // With the directory type the stored path is already the folder; otherwise it is a project
    // that the reader must search for the module's name.
    if (type.type == Module::ExternalFrameworkType::directory) {
        folder = type.externalProjectPath;
    } else if (auto found = reader.pathToGroup(module.name(), type.externalProjectPath);
               found.ok()) {
        folder = std::move(found).value();
    }
    if (!folder)
        return {};
    return FileManager::defaultManager().listFiles(*folder);
}

} // namespace

StructureResult<std::vector<std::filesystem::path>>
moduleSourceFiles(const Node& module, const std::string& projectPath,
                  const StructureAnalyzer& reader) {
    if (const auto* value = module.valueAs<Module>();
        value != nullptr && value->type().kind == Module::ModuleType::Case::externalFramework)
        return packageFiles(*value, reader);
    std::vector<std::filesystem::path> files;
    if (holdsSourceFile(module)) {
        auto compiled = reader.compiledSources(module.value().name(), projectPath);
        if (!compiled.ok())
            return std::move(compiled).error();
        // A present but empty list is still an answer and ends here with no files; only an absent
        // one leads on to the folders.
        if (compiled.value()) {
            files.assign(compiled.value()->begin(), compiled.value()->end());
            return files;
        }
    }
    auto folders = moduleFolders(module, projectPath, reader);
    if (!folders.ok())
        return std::move(folders).error();
    for (const auto& folder : folders.value()) {
        auto listed = FileManager::defaultManager().listFiles(folder);
        files.insert(files.end(), std::make_move_iterator(listed.begin()),
                     std::make_move_iterator(listed.end()));
    }
    return files;
}

} // namespace ordalis
