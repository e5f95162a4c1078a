#include "shell/CrashMarker.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace pelidor {

namespace {

QString markerPath(const QString& folder, std::size_t instance) {
    return QDir(folder).filePath(QStringLiteral("running-%1.lock").arg(instance));
}

// A marker that names no process (a crash while it was written, or foreign bytes) would never go
// stale; one that has been so for a while is no instance starting up, but a leftover.
bool isUnreadableLeftover(const QLockFile& lock) {
    constexpr qint64 startUpSeconds = 10;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo file(lock.fileName());
    return file.exists() &&
           file.lastModified().secsTo(QDateTime::currentDateTime()) > startUpSeconds;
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
        if (lock->tryLock(0) ||
            (isUnreadableLeftover(*lock) && lock->removeStaleLockFile() && lock->tryLock(0)))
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
