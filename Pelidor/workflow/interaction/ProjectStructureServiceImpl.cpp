/*
 * Stores, searches and rearranges the outline kept in the shared content. Each method reads the
 * outline pointer anew, so a replaced outline takes effect on the next call. Searching leaves the
 * tree alone and wraps matching roots in a new outline. Moving an element takes it out of its
 * parent's children and records it under a framework name; removing it from the framework uses
 * that record to put it back. There is no locking, so calls must not overlap.
 */
#include "workflow/interaction/ProjectStructureServiceImpl.h"

#include "content/AnalysisContent.h"

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/PathComponents.h>

#include <algorithm>
#include <cassert>
#include <utility>

namespace pelidor {

namespace {

// Names compare by canonical equivalence, like every other name of the model; a search text is
// found anywhere in a name, case-sensitively.
bool contains(const std::string& name, const std::string& canonicalText) {
    // Only the name is converted here. The caller passes text that is already canonical, which
    // saves converting it again for each element.
    return ordalis::canonicalForm(name).find(canonicalText) != std::string::npos;
}

// Tests all direct children before descending, so a shallow match ends the search early. The
// element's own name is not tested, which is why `filteredOutline` checks each root's name
// separately. For A > B > "Cart" and the text "art", B's name fails and the recursion into B finds
// "Cart".
bool matchesCanonical(const OutlineElement& element, const std::string& canonicalText) {
    for (const auto& child : element.children) {
        if (contains(child->name, canonicalText))
            return true;
    }
    return std::any_of(
        element.children.begin(), element.children.end(),
        [&](const OutlineElementPtr& child) { return matchesCanonical(*child, canonicalText); });
}

// The path of the element a restored element goes back into: the parent's path, or the one read
// from a document when the link is gone; "" for the root.
std::string parentPath(const OutlineElement& element) {
    // The link still works after `moveElements`, which edits the parent's children but not the
    // element's parent.
    if (element.parent.lock())
        return ordalis::parentPath(element.path());
    // Rebuilds the element's own full path first: a parent at "App/Model" and the name "Cart" give
    // "App/Model/Cart". Both branches can then use the same `ordalis::parentPath`.
    if (element.parentNodeIdentifier)
        return ordalis::parentPath(element.parentNodeIdentifier->fullPath + "/" + element.name);
    return {};
}

void putBack(OutlineViewModel& outline, const OutlineElementPtr& element) {
    const std::string path = parentPath(*element);
    if (!path.empty()) {
        // Compares full paths rather than names, because elements in different places may share a
        // name. The first element with the path is taken.
        const auto parent = std::find_if(
            outline.elementsAsList.begin(), outline.elementsAsList.end(),
            [&](const OutlineElementPtr& candidate) { return candidate->path() == path; });
        if (parent != outline.elementsAsList.end()) {
            OutlineElement::addChild(*parent, element);
            return;
        }
    }
    // Without a parent to go back into, the element is kept at the root rather than lost.
    element->parent.reset();
    outline.elements.push_back(element);
    outline.elementsAsList.push_back(element);
}

} // namespace

ProjectStructureServiceImpl::ProjectStructureServiceImpl(std::shared_ptr<AnalysisContent> content)
    : m_content(std::move(content)) {
    // Checked only in builds with assertions on; the methods below dereference the content without
    // a test.
    assert(m_content);
}

std::shared_ptr<OutlineViewModel> ProjectStructureServiceImpl::projectStructureViewModel() const {
    return m_content->projectStructureViewModel;
}

void ProjectStructureServiceImpl::setProjectStructureViewModel(
    std::shared_ptr<OutlineViewModel> outline) {
    m_content->projectStructureViewModel = std::move(outline);
}

std::shared_ptr<OutlineViewModel>
ProjectStructureServiceImpl::filteredOutline(const std::string& searchText) const {
    // A reference to the content's own pointer. With an empty search text the caller gets the
    // document's outline itself, so changes made through the result change the document.
    const auto& outline = m_content->projectStructureViewModel;
    if (searchText.empty() || !outline)
        return outline;
    // Converted once for the whole search, as `contains` and `matchesCanonical` require.
    const std::string text = ordalis::canonicalForm(searchText);
    std::vector<std::string> matchingNames;
    for (const auto& root : outline->elements) {
        if (contains(root->name, text) || matchesCanonical(*root, text))
            matchingNames.push_back(root->name);
    }
    // A root that shares its name with a matching root is kept too.
    std::vector<OutlineElementPtr> kept;
    for (const auto& root : outline->elements) {
        if (std::any_of(matchingNames.begin(), matchingNames.end(), [&](const std::string& name) {
                return ordalis::canonicalEquals(name, root->name);
            }))
            kept.push_back(root);
    }
    // The new outline has its own root list but shares the elements, so editing an element through
    // it also edits the document's tree.
    return std::make_shared<OutlineViewModel>(std::move(kept));
}

bool ProjectStructureServiceImpl::matches(const OutlineElement& element,
                                          const std::string& searchText) const {
    return matchesCanonical(element, ordalis::canonicalForm(searchText));
}

void ProjectStructureServiceImpl::moveElements(const std::string& entity,
                                               const std::string& framework) {
    const auto& outline = m_content->projectStructureViewModel;
    if (!outline)
        return;
    std::vector<OutlineElementPtr> moving;
    for (const auto& element : outline->elementsAsList) {
        // The type test leaves other kinds of element with the same name where they are.
        if (element->type == ProjectStructureType::entity &&
            ordalis::canonicalEquals(element->name, entity))
            moving.push_back(element);
    }
    for (const auto& element : moving) {
        // `operator[]` creates the framework's entry on its first move; when nothing matches, the
        // loop does not run and no entry appears.
        outline->elementsMovedToFramework[framework].push_back(element);
        // The locked pointer keeps the parent alive during the erase. Children are compared by
        // value, not by address.
        if (const auto parent = element->parent.lock())
            std::erase_if(parent->children,
                          [&](const OutlineElementPtr& child) { return *child == *element; });
    }
}

void ProjectStructureServiceImpl::removeElements(const std::string& entity,
                                                 const std::string& framework) {
    const auto& outline = m_content->projectStructureViewModel;
    if (!outline)
        return;
    // Uses `find` because `operator[]` would add an empty entry for an unknown framework.
    const auto recorded = outline->elementsMovedToFramework.find(framework);
    if (recorded == outline->elementsMovedToFramework.end())
        return;
    // A copy, because the erase below drops the matching pointers from the record while they are
    // still needed. With Cart, User, Cart recorded and "Cart" asked for, the record shrinks to
    // User and both Carts are put back in recorded order.
    const std::vector<OutlineElementPtr> elements = recorded->second;
    const auto named = [&](const OutlineElementPtr& element) {
        return ordalis::canonicalEquals(element->name, entity);
    };
    std::erase_if(recorded->second, named);
    for (const auto& element : elements) {
        if (named(element))
            putBack(*outline, element);
    }
}

} // namespace pelidor
