/*
 * Builds outline trees from the leaves up and turns a list of elements into one text to compare.
 * Children are made first and passed to the call that makes their parent, so nested calls give a
 * whole linked tree.
 */
#pragma once

#include "content/OutlineElement.h"

#include <string>
#include <vector>

namespace pelidor::testing {

/// An element with `children` linked to it.
inline OutlineElementPtr outline(std::string name, ProjectStructureType type,
                                 std::vector<OutlineElementPtr> children = {}) {
    auto element = OutlineElement::create(std::move(name), type);
    for (const auto& child : children)
        OutlineElement::addChild(element, child);
    return element;
}

inline OutlineElementPtr entityElement(std::string name) {
    return outline(std::move(name), ProjectStructureType::entity);
}

/// The names of `elements`, joined with ",".
inline std::string names(const std::vector<OutlineElementPtr>& elements) {
    std::string text;
    for (const auto& element : elements)
        text += (text.empty() ? "" : ",") + element->name;
    return text;
}

} // namespace pelidor::testing
