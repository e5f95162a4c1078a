#pragma once

#include <ordalis/structure/StructureAnalyzer.h>
#include <ordalis/support/DiagnosticSink.h>

#include <new>
#include <string>

namespace ordalis {

/// Runs one operation of a structure reader; memory running out becomes
/// `projectFileNotReadable(path)` with one diagnostic line, like any other project that
/// cannot be read, instead of an exception that leaves the library.
template <typename T, typename Work>
StructureResult<T> guardedRead(const std::string& path, Work&& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        reportDiagnostic("cannot read " + path + ": out of memory");
        return StructureFailure(StructureAnalyzerError::projectFileNotReadable(path));
    }
}

} // namespace ordalis
