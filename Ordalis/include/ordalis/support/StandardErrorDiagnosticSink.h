#pragma once

#include <ordalis/support/DiagnosticSink.h>

namespace ordalis {

/// Writes each line, followed by a line break, to standard error in one write, so lines from
/// several threads do not interleave.
class ORDALIS_EXPORT StandardErrorDiagnosticSink final : public DiagnosticSink {
public:
    void report(std::string_view line) override;
};

} // namespace ordalis
