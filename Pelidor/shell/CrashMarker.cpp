#include "shell/CrashMarker.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace pelidor {

namespace {

QString markerPath(const QString& folder, std::size_t instance) {
    return QDir(folder).filePath(QStringLiteral("running-%1.lock").arg(instance));
}

} // namespace

ordalis::Result<std::unique_ptr<CrashMarker>, QString> CrashMarker::take(const QString& folder,
                                                                         std::size_t limit) {
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the folder %1").arg(folder);
    for (std::size_t instance = 0; instance < limit; ++instance) {
        const QString path = markerPath(folder, instance);
        const bool existed = QFileInfo(path).exists();
        auto lock = std::make_unique<QLockFile>(path);
        // Only a dead holder makes a marker stale: a run may last for weeks.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            return std::unique_ptr<CrashMarker>(
                new CrashMarker(std::move(lock), instance, existed));
        if (lock->error() != QLockFile::LockFailedError)
            return QStringLiteral("cannot write the marker %1").arg(path);
    }
    return QStringLiteral("every marker in %1 is held by a running instance").arg(folder);
}

CrashMarker::CrashMarker(std::unique_ptr<QLockFile> lock, std::size_t instance,
                         bool previousRunCrashed)
    : m_lock(std::move(lock))
    , m_instance(instance)
    , m_previousRunCrashed(previousRunCrashed) {}

CrashMarker::~CrashMarker() = default;

QString CrashMarker::path() const {
    return m_lock->fileName();
}

} // namespace pelidor
