#pragma once

#include <string>

namespace pelidor {

/// One entity row of a framework. A value record.
struct FrameworkEntityCellViewModel {
    std::string entityName;
    std::string frameworkName;
    bool isEditable = true;
    bool isDeletable = true;

    friend bool operator==(const FrameworkEntityCellViewModel&,
                           const FrameworkEntityCellViewModel&) = default;
};

} // namespace pelidor
