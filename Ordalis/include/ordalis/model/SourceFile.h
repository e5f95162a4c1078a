/*
 * Holds a name and an identifier as plain strings behind the element interface, so a node can own,
 * read and copy it without knowing its concrete type.
 */
#pragma once

#include <ordalis/model/ProjectHierarchyElement.h>
#include <ordalis/support/Export.h>

#include <memory>
#include <string>

namespace ordalis {

/// A source file of the project. A value record.
class ORDALIS_EXPORT SourceFile final : public ProjectHierarchyElement {
public:
    SourceFile(std::string name, std::string uuid);

    // Refers to the member itself, so copy the string if it must outlive this object or a later
    // change.
    const std::string& name() const override { return m_name; }
    void setName(std::string name) override;
    const std::string& uuid() const override { return m_uuid; }
    void setUuid(std::string uuid) override;
    std::unique_ptr<ProjectHierarchyElement> clone() const override;

private:
    std::string m_name;
    std::string m_uuid;
};

} // namespace ordalis
