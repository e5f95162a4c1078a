#pragma once

#include <ordalis/support/Export.h>

#include <string_view>

namespace ordalis {

/// Where the library's messages go: the one line each dropped failure leaves (a file that does
/// not parse, a project file that cannot be read, a folder listing cut short). The library
/// never writes to standard output; by default the lines go to standard error
/// (`StandardErrorDiagnosticSink`), and a program or a test puts its own sink in place
/// (`ScopedDiagnosticSink`).
class ORDALIS_EXPORT DiagnosticSink {
public:
    virtual ~DiagnosticSink() = default;

    /// One message, without a line break. Called from any thread, also from several at once.
    virtual void report(std::string_view line) = 0;
};

/// The sink in place: the one last installed, or the standard-error sink.
ORDALIS_EXPORT DiagnosticSink& diagnosticSink();

/// Puts `sink` in place for every thread and returns the one it replaces; null puts the
/// standard-error sink back. `sink` must outlive its time in place and every report already
/// under way when it is replaced.
ORDALIS_EXPORT DiagnosticSink* setDiagnosticSink(DiagnosticSink* sink);

/// Hands `line` to the sink in place.
ORDALIS_EXPORT void reportDiagnostic(std::string_view line);

} // namespace ordalis
