/*
 * Copies the static framework lists into a map that owns its strings, and narrows such a map to
 * the names found among given titles. The output of entityNodes() fits the first parameter of
 * usedSystemFrameworks().
 */
#include "annotations/catalogue/SystemFrameworkCatalogue.h"

#include "annotations/catalogue/SystemFrameworkTypes.h"

#include <string_view>
#include <unordered_set>

namespace pelidor {

SystemFrameworkCatalogue systemFrameworkTypeCatalogue() {
    SystemFrameworkCatalogue catalogue;
    for (const auto& framework : systemFrameworkTypes()) {
        catalogue.emplace(std::string(framework.displayName),
                          std::vector<std::string>(framework.names.begin(), framework.names.end()));
    }
    return catalogue;
}

std::vector<std::string> entityNodes(const std::vector<NodeViewModelPtr>& nodes) {
    std::vector<std::string> titles;
    for (const auto& node : nodes) {
        if (node && node->type == NodeType::entity)
            titles.push_back(node->title);
    }
    return titles;
}

SystemFrameworkCatalogue usedSystemFrameworks(const std::vector<std::string>& entityNodes,
                                              const SystemFrameworkCatalogue& catalogue) {
    // The views borrow from the parameter, which outlives the set. Looping over the catalogue
    // keeps its order and ignores repeated titles: titles B, A, B against the list A, B, C give A,
    // B.
    const std::unordered_set<std::string_view> present(entityNodes.begin(), entityNodes.end());
    SystemFrameworkCatalogue used;
    for (const auto& [framework, names] : catalogue) {
        std::vector<std::string> kept;
        for (const auto& name : names) {
            if (present.contains(name))
                kept.push_back(name);
        }
        if (!kept.empty())
            used.emplace(framework, std::move(kept));
    }
    return used;
}

} // namespace pelidor
