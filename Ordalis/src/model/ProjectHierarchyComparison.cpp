/*
 * Compares two node lists as hierarchies: equals() asks whether they match regardless of sibling
 * order, and diff() collects what the first has and the second lacks. Both recurse through the
 * children.
 */
#include <ordalis/model/ProjectHierarchyComparison.h>

#include <ordalis/support/CanonicalString.h>

#include <algorithm>

namespace ordalis {

// Copies the pointers and sorts the copy, so the caller's list keeps its order while the nodes
// stay shared.
static NodeList sortedByNodeOrder(const NodeList& nodes) {
    NodeList sortedNodes = nodes;
    std::stable_sort(sortedNodes.begin(), sortedNodes.end(),
                     [](const auto& a, const auto& b) { return *a < *b; });
    return sortedNodes;
}

/// Only two external-framework modules compare their types; every other pairing passes.
static bool externalFrameworksMatch(const Node& a, const Node& b) {
    const auto* moduleA = a.valueAs<Module>();
    const auto* moduleB = b.valueAs<Module>();
    if (!moduleA || !moduleB)
        return true;
    using Case = Module::ModuleType::Case;
    const auto& typeA = moduleA->type();
    const auto& typeB = moduleB->type();
    if (typeA.kind != Case::externalFramework || typeB.kind != Case::externalFramework)
        return true;
    return canonicalEquals(typeA.externalProjectPath, typeB.externalProjectPath) &&
           typeA.type == typeB.type;
}

// Sorting both lists first lets nodes be paired by index, so [A, B] matches [B, A].
bool equals(const NodeList& self, const NodeList& other) {
    if (self.size() != other.size())
        return false;
    const NodeList sortedSelf = sortedByNodeOrder(self);
    const NodeList sortedOther = sortedByNodeOrder(other);
    for (std::size_t i = 0; i < sortedSelf.size(); ++i) {
        Node& a = *sortedSelf[i];
        Node& b = *sortedOther[i];
        if (!canonicalEquals(a.value().name(), b.value().name()) ||
            !canonicalEquals(a.value().uuid(), b.value().uuid()) || !externalFrameworksMatch(a, b))
            return false;
        // This sorts the nodes' own children in place, so comparing two trees can leave them
        // reordered.
        a.sort();
        b.sort();
        if (!equals(a.children(), b.children()))
            return false;
    }
    return true;
}

// Matches by name alone and in one direction: App[A, B] against App[A] gives [B], and the reverse
// gives an empty list. A node without a namesake is returned whole, without looking below it;
// otherwise the first namesake's children are compared.
NodeList diff(const NodeList& self, const NodeList& other) {
    NodeList result;
    for (const auto& node : self) {
        const auto namesake = std::find_if(other.begin(), other.end(), [&](const auto& candidate) {
            return canonicalEquals(candidate->value().name(), node->value().name());
        });
        if (namesake == other.end()) {
            result.push_back(node);
            continue;
        }
        NodeList below = diff(node->children(), (*namesake)->children());
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

} // namespace ordalis
