/*
 * Builds outline elements and derives their path, depth and text from the links between them.
 * Children are held strongly and the parent weakly, so a walk upwards locks one link at a time and
 * ends at the root or where a parent is gone.
 */
#include "content/OutlineElement.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <utility>

namespace pelidor {

OutlineElementPtr OutlineElement::create(std::string name, ProjectStructureType type,
                                         bool highlighted, const OutlineElementPtr& parent,
                                         std::vector<OutlineElementPtr> children) {
    // make_shared needs a public constructor; the private Passkey keeps outside code from calling
    // it directly.
    return std::make_shared<OutlineElement>(Passkey(), std::move(name), type, highlighted, parent,
                                            std::move(children));
}

OutlineElement::OutlineElement(Passkey, std::string name_, ProjectStructureType type_,
                               bool highlighted_, const OutlineElementPtr& parent_,
                               std::vector<OutlineElementPtr> children_)
    : name(std::move(name_))
    , highlighted(highlighted_)
    , type(type_)
    , parent(parent_)
    , children(std::move(children_)) {}

std::string OutlineElement::path() const {
    // Collected from the leaf upwards and joined in reverse: User, Model, App becomes
    // "App/Model/User".
    std::vector<const std::string*> names{&name};
    for (auto up = parent.lock(); up; up = up->parent.lock())
        names.push_back(&up->name);
    std::string text;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin())
            text += '/';
        text += **it;
    }
    return text;
}

std::size_t OutlineElement::depth() const {
    std::size_t count = 0;
    for (auto up = parent.lock(); up; up = up->parent.lock())
        ++count;
    return count;
}

void OutlineElement::addChild(const OutlineElementPtr& parent, const OutlineElementPtr& child) {
    // Sets both directions of the link. A former parent's list is not touched, so a moved child
    // must be removed there separately.
    child->parent = parent;
    parent->children.push_back(child);
}

std::string OutlineElement::description() const {
    std::string text = name + ": " + std::string(rawValue(type)) + "\n";
    for (const auto& child : children)
        text += std::string(child->depth(), '\t') + child->description();
    return text;
}

bool operator==(const OutlineElement& a, const OutlineElement& b) {
    if (&a == &b)
        return true;
    return ordalis::canonicalEquals(a.name, b.name) &&
           std::equal(a.children.begin(), a.children.end(), b.children.begin(), b.children.end(),
                      [](const OutlineElementPtr& x, const OutlineElementPtr& y) {
                          // A null entry equals only another null.
                          return x && y ? *x == *y : x == y;
                      });
}

} // namespace pelidor
