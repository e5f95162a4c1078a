#pragma once

#include <ordalis/support/DiagnosticSink.h>

#include <mutex>
#include <string>
#include <vector>

namespace ordalis {

/// Keeps every line it is given, in the order they came, for a test or a program that shows the
/// messages itself. Safe to report to from several threads.
class ORDALIS_EXPORT RecordingDiagnosticSink final : public DiagnosticSink {
public:
    void report(std::string_view line) override;

    /// The lines so far.
    std::vector<std::string> lines() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace ordalis
