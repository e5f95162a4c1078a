#pragma once

#include "usage/MachineDescription.h"
#include "usage/MetricsTracking.h"
#include "usage/UsageSettings.h"

#include <quenmarkapi/MetricsData.h>

#include <ordalis/support/Result.h>
#include <ordalis/support/Subject.h>

#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace pelidor {

class MainQueue;

/// The usage-metrics reporter. Each subscribed stream is collected until it completes; then,
/// when the settings allow reports, one report is built from its phase records and the machine
/// and sent from the main thread. Nothing waits for the answer.
///
/// Records arrive on a run's worker and on the main thread; the collected lists and the cached
/// values are guarded. The reporter outlives every subject it is subscribed to or is destroyed
/// first, which cancels its subscriptions.
class MetricsTrackingImpl final : public MetricsTracking {
public:
    using Events = std::vector<std::shared_ptr<const TrackableEvent>>;
    using Sender = std::function<void(const quenmarkapi::MetricsData&)>;
    using Log = std::function<void(const QString&)>;

    struct Dependencies {
        /// Borrowed; read only when a report is made.
        MachineDescription* machine = nullptr;
        /// Read when a stream completes.
        std::function<UsageSettings()> settings;
        /// Reports leave from its thread. Borrowed.
        MainQueue* mainQueue = nullptr;
        /// Hands a report to the client; by default `MetricAPI::sendMetric` over the client's
        /// response queue, the result dropped.
        Sender send;
        /// Why a report was not made; by default a warning of `pelidorLog` (standard error).
        Log log;
        /// The build's own when empty.
        QString buildNumber;
        QString shortVersion;
    };

    explicit MetricsTrackingImpl(Dependencies dependencies);

    void subscribe(TrackableEventSubject& events) override;

    /// The report of one window's records, a later record of a kind replacing an earlier one;
    /// the error is the message of why none can be made.
    ordalis::Result<quenmarkapi::MetricsData, QString> makeMetricRequest(const Events& events);
    /// Build number, " (", short version, ")".
    QString appVersion() const;
    /// The machine's hardware address, read once it is found.
    std::optional<QString> macAddress();

private:
    void streamCompleted(const Events& events);

    Dependencies m_dependencies;
    std::mutex m_mutex;
    std::vector<ordalis::Subscription> m_subscriptions;
    std::optional<QString> m_macAddress;
};

} // namespace pelidor
