#pragma once

#include <string>

namespace pelidor {

/// The row for adding an entity to a framework. A value record.
struct NewFrameworkEntityCellViewModel {
    /// The localised hint, naming the framework.
    std::string placeholder;
    std::string frameworkName;
    bool isNewEntityAddable = true;
    /// True for the framework whose row should take the keyboard focus.
    bool shouldFocus = false;

    friend bool operator==(const NewFrameworkEntityCellViewModel&,
                           const NewFrameworkEntityCellViewModel&) = default;
};

} // namespace pelidor
