/*
 * Routes diagnostic lines to one process-wide sink, which is standard error until another is
 * installed. The pointer is atomic because reporting and installing may happen on different
 * threads; the recording sink guards its lines with a mutex.
 */
#include <ordalis/support/DiagnosticSink.h>

#include <ordalis/support/RecordingDiagnosticSink.h>
#include <ordalis/support/StandardErrorDiagnosticSink.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace ordalis {

namespace {

StandardErrorDiagnosticSink& standardErrorSink() {
    static StandardErrorDiagnosticSink sink;
    return sink;
}

std::atomic<DiagnosticSink*> installed{nullptr};

} // namespace

DiagnosticSink& diagnosticSink() {
    DiagnosticSink* sink = installed.load(std::memory_order_acquire);
    return sink != nullptr ? *sink : standardErrorSink();
}

// Returns the sink installed before, or null for the default, so the caller can restore it. The
// sink is not owned and must outlive its installation and any report still using it.
DiagnosticSink* setDiagnosticSink(DiagnosticSink* sink) {
    return installed.exchange(sink, std::memory_order_acq_rel);
}

void reportDiagnostic(std::string_view line) {
    diagnosticSink().report(line);
}

void StandardErrorDiagnosticSink::report(std::string_view line) {
    // One call: stdio locks the stream for it, so the line and its break stay together.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void RecordingDiagnosticSink::report(std::string_view line) {
    const std::lock_guard lock(m_mutex);
    m_lines.emplace_back(line);
}

std::vector<std::string> RecordingDiagnosticSink::lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

} // namespace ordalis
