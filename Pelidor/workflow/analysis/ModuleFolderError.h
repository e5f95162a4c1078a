#pragma once

#include <string>

namespace pelidor {

/// The source folders of a module could not be looked up in the project: that module's files
/// were not analysed, the others were. `message` is the reader's failure in words.
struct ModuleFolderError {
    std::string moduleName;
    std::string message;

    bool operator==(const ModuleFolderError&) const = default;
};

} // namespace pelidor
