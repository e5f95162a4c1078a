#pragma once

#include <mutex>
#include <shared_mutex>
#include <type_traits>

namespace pelidor {

/// A many-readers, one-writer guard. `read` runs its closure under a shared lock and returns
/// its result; reads may overlap. `write` runs its closure at once under an exclusive lock, so
/// a later `read` from any thread sees its effect. Closures must not call back into the lock.
class ReaderWriterLock final {
public:
    template <typename Read> std::invoke_result_t<Read> read(Read&& read) const {
        std::shared_lock lock(m_mutex);
        return read();
    }

    template <typename Write> void write(Write&& write) {
        std::unique_lock lock(m_mutex);
        write();
    }

private:
    mutable std::shared_mutex m_mutex;
};

} // namespace pelidor
