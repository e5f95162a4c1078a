#pragma once

#include <ordalis/support/Result.h>

#include <QString>

#include <cstddef>
#include <memory>

class QLockFile;

namespace pelidor {

/// The marker of one running instance: a lock file in a folder, held while the process runs and
/// removed when it ends normally. A marker that a dead process left means that process crashed;
/// a marker a running process holds belongs to another instance, so each instance takes the
/// first marker that no running process holds, and its number names what else it keeps there.
class CrashMarker final {
public:
    /// Markers `running-0.lock` up to `running-<limit - 1>.lock`.
    static constexpr std::size_t defaultLimit = 64;

    /// Takes the first free marker in `folder` (made when missing); an error text when the folder
    /// cannot hold one or every marker is held by a running process.
    static ordalis::Result<std::unique_ptr<CrashMarker>, QString>
    take(const QString& folder, std::size_t limit = defaultLimit);
    ~CrashMarker();
    CrashMarker(const CrashMarker&) = delete;
    CrashMarker& operator=(const CrashMarker&) = delete;

    /// Whether a dead process had left this marker: the run before this one crashed.
    bool previousRunCrashed() const { return m_previousRunCrashed; }
    /// The marker's number, which no other running instance has.
    std::size_t instance() const { return m_instance; }
    QString path() const;

private:
    CrashMarker(std::unique_ptr<QLockFile> lock, std::size_t instance, bool previousRunCrashed);

    std::unique_ptr<QLockFile> m_lock;
    std::size_t m_instance;
    bool m_previousRunCrashed;
};

} // namespace pelidor
