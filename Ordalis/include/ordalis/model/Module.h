#pragma once

#include <ordalis/model/ProjectHierarchyElement.h>
#include <ordalis/support/Export.h>

#include <memory>
#include <string>

namespace ordalis {

/// A module of the hierarchy: the analysed target, a target it depends on, an external framework
/// or package, or a CocoaPods target. A value record.
class ORDALIS_EXPORT Module final : public ProjectHierarchyElement {
public:
    /// Where external code comes from.
    enum class ExternalFrameworkType { project, directory };

    /// The role of the module: a tagged value. Only `externalFramework` carries a payload
    /// (`externalProjectPath`, the folder or project file of the external code, and `type`).
    /// It has no equality on purpose: hierarchies compare modules by name and uuid.
    struct ModuleType {
        enum class Case { externalFramework, analyzed, dependent };

        Case kind = Case::analyzed;
        std::string externalProjectPath;                             ///< externalFramework only
        ExternalFrameworkType type = ExternalFrameworkType::project; ///< externalFramework only

        static ModuleType externalFramework(std::string externalProjectPath,
                                            ExternalFrameworkType type);
        static ModuleType analyzed();
        static ModuleType dependent();
    };

    Module(std::string name, ModuleType type, std::string uuid);

    const std::string& name() const override { return m_name; }
    void setName(std::string name) override;
    const ModuleType& type() const { return m_type; }
    void setType(ModuleType type);
    const std::string& uuid() const override { return m_uuid; }
    void setUuid(std::string uuid) override;
    std::unique_ptr<ProjectHierarchyElement> clone() const override;

private:
    std::string m_name;
    ModuleType m_type;
    std::string m_uuid;
};

} // namespace ordalis
