#pragma once

#include <ordalis/model/Module.h>
#include <ordalis/model/Node.h>

#include <string>

namespace ordalis::testing {

/// The modules as text: per module a line "<kind> <name> (<uuid>)" (kinds: analyzed, dependent,
/// project or directory followed by the external path in brackets), then the indented
/// description of its children.
inline std::string hierarchyText(const NodeList& modules) {
    std::string text;
    for (const auto& node : modules) {
        const Module* module = node->valueAs<Module>();
        if (module == nullptr) {
            text += "not a module: " + node->description();
            continue;
        }
        const Module::ModuleType& type = module->type();
        switch (type.kind) {
        case Module::ModuleType::Case::analyzed:
            text += "analyzed ";
            break;
        case Module::ModuleType::Case::dependent:
            text += "dependent ";
            break;
        case Module::ModuleType::Case::externalFramework:
            text += type.type == Module::ExternalFrameworkType::project ? "project" : "directory";
            text += "[" + type.externalProjectPath + "] ";
            break;
        }
        text += module->name() + " (" + module->uuid() + ")\n";
        for (const auto& child : node->children()) {
            const std::string lines = child->description();
            for (std::size_t start = 0; start < lines.size();) {
                const std::size_t end = lines.find('\n', start);
                text += "\t" + lines.substr(start, end - start + 1);
                start = end + 1;
            }
        }
    }
    return text;
}

} // namespace ordalis::testing
