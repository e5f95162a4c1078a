#include "support/ExhaustionGuard.h"

#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>

namespace pelidor {

std::optional<std::string> runGuardingExhaustion(const std::function<void()>& work) {
    // The reasons are built after the handler has left: by then the stack that ran out is
    // released and there is room again.
    enum class Caught { none, memory, length };
    Caught caught = Caught::none;
    char what[160] = {};
    try {
        if (work)
            work();
    } catch (const std::bad_alloc&) {
        caught = Caught::memory;
    } catch (const std::length_error& error) {
        caught = Caught::length;
        std::snprintf(what, sizeof what, "%s", error.what());
    }
    switch (caught) {
    case Caught::none:
        return std::nullopt;
    case Caught::memory:
        return std::string("out of memory");
    case Caught::length:
        try {
            return std::string("too large: ") + what;
        } catch (const std::bad_alloc&) {
            return std::string("out of memory");
        }
    }
    return std::nullopt;
}

void runReportingExhaustion(const std::function<void()>& work, const char* where) {
    std::optional<std::string> reason;
    try {
        reason = runGuardingExhaustion(work);
    } catch (const std::bad_alloc&) {
        // Not even the reason fits.
        std::fputs("task stopped: out of memory\n", stderr);
        return;
    }
    if (reason)
        std::fprintf(stderr, "%s: task stopped: %s\n", where, reason->c_str());
}

} // namespace pelidor
