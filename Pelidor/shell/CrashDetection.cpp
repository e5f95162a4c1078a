/*
 * Sets up crash detection in two steps: it takes a marker, whose number then names the file of the
 * crash-location store. If either step fails, an in-memory store takes over, so `store` has
 * something to return in both cases. `m_mapped` points into the object `m_store` owns and is set
 * only on success; while it is null, the queries answer as if nothing had been recorded.
 */
#include "shell/CrashDetection.h"

#include "shell/CrashMarker.h"

#include "workflow/analysis/InMemoryCrashLocationStore.h"
#include "workflow/analysis/MappedCrashLocationStore.h"

#include <QDir>

namespace pelidor {

std::unique_ptr<CrashDetection> CrashDetection::start(const QString& folder,
                                                      std::ostream& messages) {
    std::unique_ptr<CrashDetection> detection(new CrashDetection());
    QString problem;
    auto marker = CrashMarker::take(folder);
    if (marker.ok()) {
        std::string error;
        auto mapped = MappedCrashLocationStore::open(
            storePath(folder, marker.value()->instance()).toStdString(), &error);
        if (mapped) {
            // The marker is kept only once the store is open. If opening fails, the local `marker`
            // releases it on return, and `previousRunCrashed` stays false.
            detection->m_marker = std::move(marker.value());
            // Taken before the move below, which leaves `mapped` empty.
            detection->m_mapped = mapped.get();
            detection->m_store = std::move(mapped);
            return detection;
        }
        problem = QString::fromStdString(error);
    } else {
        problem = marker.error();
    }
    messages << "pelidor: crash detection is off: " << problem.toStdString() << "\n";
    detection->m_store = std::make_unique<InMemoryCrashLocationStore>();
    return detection;
}

CrashDetection::~CrashDetection() = default;

bool CrashDetection::previousRunCrashed() const {
    return m_marker && m_marker->previousRunCrashed();
}

std::optional<ordalis::Location> CrashDetection::currentLocation() const {
    return m_mapped ? m_mapped->currentLocation() : std::nullopt;
}

std::string CrashDetection::previousEntryText() const {
    return MappedCrashLocationStore::entryText(m_mapped ? m_mapped->previousLocation()
                                                        : std::nullopt);
}

QString CrashDetection::storePath(const QString& folder, std::size_t instance) {
    // Marker 3 gives `crash-location-3`, so instances running side by side do not share a file.
    return QDir(folder).filePath(QStringLiteral("crash-location-%1").arg(instance));
}

} // namespace pelidor
