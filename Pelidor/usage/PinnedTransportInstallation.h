#pragma once

class QSettings;

namespace pelidor {

class MainQueue;

/// The settings that name the web service: its host ("usage/host") and the DER file of its
/// certificate ("usage/pinnedCertificate"); both empty by default.
struct UsageSettingsKeys {
    static constexpr const char* host = "usage/host";
    static constexpr const char* pinnedCertificate = "usage/pinnedCertificate";
};

/// Makes the pinned transport the client's request-builder factory, the base path
/// "https://<host>/api" from the settings, and `mainQueue` the queue results arrive on. Called
/// once at start-up, before any request; `mainQueue` lives as long as the process.
void installPinnedTransport(const QSettings& settings, MainQueue& mainQueue);

} // namespace pelidor
