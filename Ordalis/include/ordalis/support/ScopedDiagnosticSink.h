#pragma once

#include <ordalis/support/DiagnosticSink.h>

namespace ordalis {

/// Puts a sink in place for its lifetime and then the one it replaced back. Borrows `sink`,
/// which must outlive it. Not copyable; scopes end in the reverse order of their start.
class ScopedDiagnosticSink {
public:
    explicit ScopedDiagnosticSink(DiagnosticSink& sink)
        : m_previous(setDiagnosticSink(&sink)) {}
    ScopedDiagnosticSink(const ScopedDiagnosticSink&) = delete;
    ScopedDiagnosticSink& operator=(const ScopedDiagnosticSink&) = delete;
    ~ScopedDiagnosticSink() { setDiagnosticSink(m_previous); }

private:
    DiagnosticSink* m_previous;
};

} // namespace ordalis
