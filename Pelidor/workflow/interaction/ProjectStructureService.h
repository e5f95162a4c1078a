#pragma once

#include "content/OutlineViewModel.h"

#include <memory>
#include <string>

namespace pelidor {

/// The operations on a document's outline: storing it, searching it and moving entity elements
/// into frameworks and back. Works on the content's outline in place; no operation fails. Used by
/// one thread at a time.
class ProjectStructureService {
public:
    virtual ~ProjectStructureService() = default;

    /// The content's outline, or null.
    virtual std::shared_ptr<OutlineViewModel> projectStructureViewModel() const = 0;
    /// Replaces the content's outline (null removes it).
    virtual void setProjectStructureViewModel(std::shared_ptr<OutlineViewModel> outline) = 0;

    /// For "" the content's outline itself (or null); without an outline null. Otherwise a new
    /// outline of the roots (the same objects, with all their children) whose own name, or the
    /// name of a descendant, contains `searchText` (case-sensitive), in root order. The content
    /// is not changed.
    virtual std::shared_ptr<OutlineViewModel>
    filteredOutline(const std::string& searchText) const = 0;
    /// Whether a descendant of `element` (not the element itself) has a name containing
    /// `searchText`.
    virtual bool matches(const OutlineElement& element, const std::string& searchText) const = 0;

    /// Takes every entity element named `entity` out of its parent's children and records it
    /// under `framework`; the element keeps its parent link and stays in `elementsAsList`.
    virtual void moveElements(const std::string& entity, const std::string& framework) = 0;
    /// Puts the elements named `entity` recorded under `framework` back at the end of their
    /// parent's children (found by path in `elementsAsList`), or at the root when there is no
    /// such parent; the framework's entry stays, without them.
    virtual void removeElements(const std::string& entity, const std::string& framework) = 0;
};

} // namespace pelidor
