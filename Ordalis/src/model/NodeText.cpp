/*
 * Renders a node and everything below it as text in two forms: a tab-indented outline from
 * description(), and a nested expression of ProjectHierarchy calls from testDescription(). Both
 * recurse through the children in their current order, so sort the tree first if the output must
 * be stable.
 */
#include <ordalis/model/Node.h>

#include "model/RecordSupport.h"

#include <ordalis/model/Group.h>
#include <ordalis/model/SourceFile.h>

#include <algorithm>

namespace ordalis {

std::string Node::description() const {
    std::string text;
    appendDescription(text, 0);
    return text;
}

// At depth 1 a node "A.swift" with uuid "7" adds a tab, then "A.swift (7)" and a newline; its
// children follow at depth 2.
void Node::appendDescription(std::string& text, int depth) const {
    text.append(static_cast<std::size_t>(depth), '\t');
    text += m_value->name() + " (" + m_value->uuid() + ")\n";
    for (const auto& child : m_children)
        child->appendDescription(text, depth + 1);
}

// The path and framework type are printed for external frameworks alone, since the other two kinds
// hold only fillers there.
static std::string moduleTypeText(const Module::ModuleType& type) {
    switch (type.kind) {
    case Module::ModuleType::Case::analyzed:
        return "analyzed";
    case Module::ModuleType::Case::dependent:
        return "dependent";
    case Module::ModuleType::Case::externalFramework:
        break;
    }
    const char* frameworkType =
        type.type == Module::ExternalFrameworkType::project ? "project" : "directory";
    return "externalFramework(externalProjectPath: " + quotedText(type.externalProjectPath) +
           ", type: Ordalis.Module.ExternalFrameworkType." + frameworkType + ")";
}

// A node without a parent, or whose parent has been destroyed, counts as last and so gets no
// separator.
bool Node::isLastChildOfParent() const {
    const auto parentNode = parent();
    if (!parentNode)
        return true;
    const auto& siblings = parentNode->children();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (*siblings[i] == *this)
            return i + 1 >= siblings.size();
    }
    return true;
}

// The head is written first, then the children one level deeper, then the tail that closes the
// bracket at this node's indent. A negative level is treated as 0.
std::string Node::testDescription(int level) const {
    const std::string indent(static_cast<std::size_t>(std::max(level, 0)), '\t');
    const std::string nameAndUuid =
        "\"" + m_value->name() + "\", uuid: \"" + m_value->uuid() + "\"";
    std::string head;
    std::string tail;
    if (const auto* module = valueAs<Module>()) {
        head = "ProjectHierarchy.module(\"" + module->name() + "\", type: ." +
               moduleTypeText(module->type()) + ", uuid: \"" + module->uuid() + "\", [\n";
        tail = "\n" + indent + "]),";
    } else if (valueAs<Group>()) {
        head = "ProjectHierarchy.group(" + nameAndUuid + ", [\n";
        tail = "\n" + indent + "]),\n";
    } else if (valueAs<SourceFile>()) {
        head = "ProjectHierarchy.sourceFile(" + nameAndUuid + ")";
        // The last file omits the comma and newline because the parent's tail already begins with
        // a newline.
        if (!isLastChildOfParent())
            head += ",\n";
    }
    std::string text = indent + head;
    for (const auto& child : m_children)
        text += child->testDescription(level + 1);
    return text + tail;
}

} // namespace ordalis
