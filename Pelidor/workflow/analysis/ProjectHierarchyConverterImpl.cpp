/*
 * Turns a project tree into outline elements by recursion: `convertNode` picks the element type
 * from the node's value, and `container` calls it again for the children of groups and modules.
 * The entities are first grouped by file name, and each source file then looks up its own group.
 * That map is built once per `convert` and passed down by reference.
 */
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"

#include "graph/convert/GroupedByOptionalKey.h"

#include <ordalis/model/Group.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/SourceFile.h>

namespace pelidor {

namespace {

// Applied to top-level nodes only; an external module nested deeper is converted like any other
// module.
bool isExternalModule(const ordalis::Node& node) {
    const auto* module = node.valueAs<ordalis::Module>();
    return module != nullptr &&
           module->type().kind == ordalis::Module::ModuleType::Case::externalFramework;
}

OutlineElementPtr convertNode(const ordalis::Node& node, const EntitiesByFilename& entities);

OutlineElementPtr container(const ordalis::Node& node, ProjectStructureType type,
                            const EntitiesByFilename& entities) {
    auto element = OutlineElement::create(node.value().name(), type);
    for (const auto& child : node.children()) {
        // Children of an unknown kind give null and are left out, together with everything below
        // them.
        if (auto converted = convertNode(*child, entities))
            OutlineElement::addChild(element, converted);
    }
    return element;
}

OutlineElementPtr convertNode(const ordalis::Node& node, const EntitiesByFilename& entities) {
    if (const auto* file = node.valueAs<ordalis::SourceFile>()) {
        auto element = OutlineElement::create(file->name(), ProjectStructureType::sourcefile);
        // The match is by name, not by path, so two files with the same name in different folders
        // both show the same entities. A file without entities still gets its element.
        if (const auto found = entities.find(file->name()); found != entities.end()) {
            for (const auto& entity : found->second)
                OutlineElement::addChild(
                    element, OutlineElement::create(entity->name(), ProjectStructureType::entity));
        }
        return element;
    }
    if (node.valueAs<ordalis::Group>() != nullptr)
        return container(node, ProjectStructureType::group, entities);
    if (node.valueAs<ordalis::Module>() != nullptr)
        return container(node, ProjectStructureType::module, entities);
    return nullptr;
}

} // namespace

std::shared_ptr<OutlineViewModel>
ProjectHierarchyConverterImpl::convert(const ordalis::NodeList& nodes,
                                       const ordalis::CodeEntityList& codeEntities) const {
    // The keys are the entities' file names, as the lookup in `convertNode` expects.
    const EntitiesByFilename entities = groupedByOptionalKey(codeEntities);
    std::vector<OutlineElementPtr> roots;
    for (const auto& node : nodes) {
        if (isExternalModule(*node))
            continue;
        if (auto element = convertNode(*node, entities))
            roots.push_back(std::move(element));
    }
    return std::make_shared<OutlineViewModel>(std::move(roots));
}

} // namespace pelidor
