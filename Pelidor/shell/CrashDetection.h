#pragma once

#include "shell/CrashEntry.h"

#include <QString>

#include <memory>
#include <ostream>

namespace pelidor {

class CrashLocationStore;
class CrashMarker;
class MappedCrashLocationStore;

/// The crash detection of one running instance, kept in the application's data folder: its
/// marker (`CrashMarker`) and, under the marker's number, its crash-location store, the process's
/// one store. Lives as long as the process; a normal exit removes the marker.
class CrashDetection final : public CrashEntry {
public:
    /// Takes a marker in `folder` and opens its store. When the folder cannot hold them, the
    /// launch goes on without crash detection over an in-memory store, and `messages` gets one
    /// line saying so.
    static std::unique_ptr<CrashDetection> start(const QString& folder, std::ostream& messages);
    ~CrashDetection() override;

    /// Whether the marker and the store are in place.
    bool isActive() const { return m_mapped != nullptr; }
    /// Whether the previous run of this instance's number crashed; false without detection.
    bool previousRunCrashed() const;
    /// The process's one crash-location store; every analysis writes into it.
    CrashLocationStore& store() { return *m_store; }

    std::optional<ordalis::Location> currentLocation() const override;
    std::string previousEntryText() const override;

    /// The store's file for marker number `instance` in `folder`.
    static QString storePath(const QString& folder, std::size_t instance);

private:
    CrashDetection() = default;

    std::unique_ptr<CrashMarker> m_marker;
    std::unique_ptr<CrashLocationStore> m_store;
    MappedCrashLocationStore* m_mapped = nullptr;
};

} // namespace pelidor
