#pragma once

#include <ordalis/support/Export.h>

#include <memory>
#include <string>

namespace ordalis {

/// An element of the project hierarchy: a `Module`, `Group` or `SourceFile`. A node holds its
/// element by value, so elements are copied with `clone()`.
class ORDALIS_EXPORT ProjectHierarchyElement {
public:
    virtual ~ProjectHierarchyElement() = default;

    /// The display name; one component of a hierarchy path.
    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
    /// The project file's object identifier, or "" where there is none.
    virtual const std::string& uuid() const = 0;
    virtual void setUuid(std::string uuid) = 0;

    /// A copy of the same concrete record.
    virtual std::unique_ptr<ProjectHierarchyElement> clone() const = 0;

protected:
    ProjectHierarchyElement() = default;
    ProjectHierarchyElement(const ProjectHierarchyElement&) = default;
    ProjectHierarchyElement& operator=(const ProjectHierarchyElement&) = default;
};

} // namespace ordalis
