#pragma once

namespace pelidor {

class MainQueue;
struct UsageSettings;

/// Makes the pinned transport the client's request-builder factory, the base path
/// "https://<host>/api" from the settings, and `mainQueue` the queue results arrive on. Called
/// once at start-up, before any request; `mainQueue` lives as long as the process.
void installPinnedTransport(const UsageSettings& settings, MainQueue& mainQueue);

} // namespace pelidor
