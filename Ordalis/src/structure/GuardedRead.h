#pragma once

#include <ordalis/structure/StructureAnalyzer.h>

#include <iostream>
#include <new>
#include <string>

namespace ordalis {

/// Runs one operation of a structure reader; memory running out becomes
/// `projectFileNotReadable(path)` with one line on standard output, like any other project that
/// cannot be read, instead of an exception that leaves the library.
template <typename T, typename Work>
StructureResult<T> guardedRead(const std::string& path, Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        std::cout << "cannot read " << path << ": out of memory" << std::endl;
        return StructureFailure(StructureAnalyzerError::projectFileNotReadable(path));
    }
}

} // namespace ordalis
