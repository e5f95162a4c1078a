/*
 * Gathers the records a subject emits and, when the subject completes, turns them into one report
 * and sends it on the main thread. The settings are asked first; then the records are converted by
 * event name, the machine's values are added and the result is checked for missing phases. A
 * missing phase or machine value ends the attempt with a log line, and no partial report goes out.
 * A record with an unknown name, or with a type that does not match its name, ends the process
 * instead.
 */
#include "usage/MetricsTrackingImpl.h"

#include "usage/FrameworksPhaseData.h"
#include "usage/MetricsPhaseData.h"
#include "usage/OtherStepsPhaseData.h"
#include "usage/PositioningPhaseData.h"
#include "usage/SourceAnalysisPhaseData.h"
#include "usage/VisualizationPhaseData.h"

#include "support/BuildInfo.h"
#include "support/LogCategory.h"
#include "support/MainQueue.h"

#include <quenmarkapi/MetricAPI.h>
#include <quenmarkapi/QuenmarkApiAPI.h>

#include <QtGlobal>

#include <cassert>

namespace pelidor {

namespace {

// 1,024,000,000 bytes: the unit the service expects, neither 2^30 nor 10^9.
constexpr std::int64_t bytesPerReportedGigabyte = 1024000000;

// The event name has already selected `Record`, so a failed cast means that name and type
// disagree, which is a programming error. `qFatal` does not return, so the dereference is reached
// only with a valid pointer.
template <typename Record> const Record& recordOf(const TrackableEvent& event) {
    const auto* record = dynamic_cast<const Record*>(&event);
    if (!record)
        qFatal("could not transform to expected type");
    return *record;
}

// One slot for each phase the report needs; a slot still empty after the last record means that
// the phase was not recorded. A later record of the same phase replaces the earlier one, as when a
// first run stopped before the metrics phase and a second run completed the stream.
struct Parts {
    std::optional<quenmarkapi::SourceAnalysisPhaseReport> source;
    std::optional<quenmarkapi::VisualizationPhaseReport> visualization;
    std::optional<quenmarkapi::PositioningPhaseReport> positioning;
    std::optional<quenmarkapi::FrameworksPhaseReport> frameworks;
    std::optional<quenmarkapi::MetricsPhaseReport> metrics;
};

std::optional<quenmarkapi::VisualizationPhaseReport>
visualizationReport(const VisualizationPhaseData& data) {
    if (data.hierarchyDepths.empty())
        return std::nullopt;
    quenmarkapi::VisualizationPhaseReport part;
    part.duration = data.duration;
    part.numberModules = data.numberOfModules;
    part.numberGroups = data.numberOfGroups;
    part.numberSourceFiles = data.numberOfSourceFiles;
    part.numberEntities = data.numberOfEntities;
    // Relies on the depths being the sorted keys of the container, so that the last entry is the
    // deepest. The check for an empty container above must stay ahead of this access.
    part.maxHierarchyDepth = data.hierarchyDepths.rbegin()->first;
    // The report has ten separately named fields instead of an array; these pointers into `part`
    // let the loop below fill them by depth.
    std::int64_t* frequencies[] = {&part.frequencyHierarchyDepth0, &part.frequencyHierarchyDepth1,
                                   &part.frequencyHierarchyDepth2, &part.frequencyHierarchyDepth3,
                                   &part.frequencyHierarchyDepth4, &part.frequencyHierarchyDepth5,
                                   &part.frequencyHierarchyDepth6, &part.frequencyHierarchyDepth7,
                                   &part.frequencyHierarchyDepth8, &part.frequencyHierarchyDepth9};
    // Depths without an entry are reported as 0, and depths of 10 or more appear in no frequency
    // field. With entries 1: 4 and 12: 2, field 1 gets 4, the other nine get 0 and the maximum
    // depth is 12.
    for (std::int64_t depth = 0; depth < 10; ++depth) {
        const auto found = data.hierarchyDepths.find(depth);
        *frequencies[depth] = found == data.hierarchyDepths.end() ? 0 : found->second;
    }
    return part;
}

// Stores the report part of one record; the error is the message when it has none.
std::optional<QString> addPart(Parts& parts, const TrackableEvent& event) {
    const std::string_view name = event.name();
    if (name == SourceAnalysisPhaseData::eventName) {
        const auto& data = recordOf<SourceAnalysisPhaseData>(event);
        parts.source =
            quenmarkapi::SourceAnalysisPhaseReport{data.duration, data.numberOfSourceFiles};
    } else if (name == VisualizationPhaseData::eventName) {
        auto part = visualizationReport(recordOf<VisualizationPhaseData>(event));
        // This message makes `makeMetricRequest` give up the whole report, not just the
        // visualization part.
        if (!part)
            return QStringLiteral("could not retrieve max hierarchy depth");
        parts.visualization = *part;
    } else if (name == PositioningPhaseData::eventName) {
        const auto& data = recordOf<PositioningPhaseData>(event);
        parts.positioning = quenmarkapi::PositioningPhaseReport{
            data.duration, data.numberOfMainGroupNodes, data.numberOfMainGroupEdges};
    } else if (name == FrameworksPhaseData::eventName) {
        const auto& data = recordOf<FrameworksPhaseData>(event);
        parts.frameworks = quenmarkapi::FrameworksPhaseReport{
            data.duration, data.numberOfNodes, data.numberOfEdges, data.numberOfFrameworks,
            data.numberOfFrameworkEntities};
    } else if (name == MetricsPhaseData::eventName) {
        const auto& data = recordOf<MetricsPhaseData>(event);
        parts.metrics =
            quenmarkapi::MetricsPhaseReport{data.duration, data.numberOfNodes, data.numberOfEdges};
    } else if (name == OtherStepsPhaseData::eventName) {
        // The run's time outside its phases is for the loading sheet and the run bench; the
        // report carries the five phases only.
    } else {
        qFatal("unexpected event type");
    }
    return std::nullopt;
}

void sendThroughClient(const quenmarkapi::MetricsData& data) {
    // The result is dropped: the request goes on all the same and its outcome reaches no one.
    quenmarkapi::MetricAPI::sendMetric(data, quenmarkapi::QuenmarkApiAPI::apiResponseQueue());
}

void logWarning(const QString& message) {
    qCWarning(pelidorLog).noquote() << "usage report:" << message;
}

} // namespace

MetricsTrackingImpl::MetricsTrackingImpl(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)) {
    // These three have no default and must be supplied. The four members below are filled in when
    // left empty, so a caller can replace sending and logging.
    assert(m_dependencies.machine && m_dependencies.settings && m_dependencies.mainQueue);
    if (!m_dependencies.send)
        m_dependencies.send = sendThroughClient;
    if (!m_dependencies.log)
        m_dependencies.log = logWarning;
    if (m_dependencies.buildNumber.isEmpty())
        m_dependencies.buildNumber = BuildInfo::buildNumber();
    if (m_dependencies.shortVersion.isEmpty())
        m_dependencies.shortVersion = BuildInfo::version();
}

void MetricsTrackingImpl::subscribe(TrackableEventSubject& events) {
    // Each subscription has its own list, so the records of different windows do not mix. Both
    // callbacks share ownership of it, and its mutex is needed because records may arrive on a
    // worker thread.
    struct Collected {
        std::mutex mutex;
        Events events;
    };
    auto collected = std::make_shared<Collected>();
    // The completion callback uses `this` without keeping it alive, so the reporter must still
    // exist whenever the subject completes.
    ordalis::Subscription subscription = events.sink(
        [collected](const std::shared_ptr<const TrackableEvent>& event) {
            std::lock_guard lock(collected->mutex);
            collected->events.push_back(event);
        },
        [this, collected] {
            Events list;
            {
                // The list is copied under the lock and processed after it is released, so the
                // lock is not held while the report is built and sent.
                std::lock_guard lock(collected->mutex);
                list = collected->events;
            }
            streamCompleted(list);
        });
    // The lock is taken only after `sink` has returned: a completion delivered during that call
    // would reach `macAddress`, which locks the same mutex.
    std::lock_guard lock(m_mutex);
    m_subscriptions.push_back(std::move(subscription));
}

void MetricsTrackingImpl::streamCompleted(const Events& events) {
    // Without a host or with reports turned off nothing of the machine is read.
    if (!m_dependencies.settings().sendsReports())
        return;
    auto report = makeMetricRequest(events);
    if (!report) {
        m_dependencies.log(report.error());
        return;
    }
    // The client's network objects live on the main thread's event loop.
    MainQueue& mainQueue = *m_dependencies.mainQueue;
    if (mainQueue.isMainThread())
        m_dependencies.send(report.value());
    else
        mainQueue.async([send = m_dependencies.send, data = report.value()] { send(data); });
}

ordalis::Result<quenmarkapi::MetricsData, QString>
MetricsTrackingImpl::makeMetricRequest(const Events& events) {
    Parts parts;
    // Converting the records comes first, so a record that cannot be converted ends the attempt
    // before anything is asked of the machine.
    for (const auto& event : events) {
        if (!event)
            continue;
        if (auto failure = addPart(parts, *event))
            return *failure;
    }
    auto address = macAddress();
    if (!address)
        return QStringLiteral("could not retrieve mac address");
    MachineDescription& machine = *m_dependencies.machine;
    auto model = machine.hardwareModel();
    if (!model)
        return model.error().message;
    auto release = machine.kernelRelease();
    if (!release)
        return release.error().message;
    auto memory = machine.memorySize();
    if (!memory)
        return memory.error().message;
    // Tested after the machine's values, so when a phase and a machine value are both missing, the
    // log names the machine value.
    if (!parts.source || !parts.visualization || !parts.positioning || !parts.frameworks ||
        !parts.metrics)
        return QStringLiteral("one metric type has not been collected");

    quenmarkapi::MetricsData data;
    data.version = appVersion().toStdString();
    data.buildType =
        quenmarkapi::MetricsData::BuildType(quenmarkapi::MetricsData::BuildType::Case::release);
    // The division drops the remainder: 17,179,869,184 bytes (2^34) are reported as 16, and
    // anything below 1,024,000,000 bytes as 0.
    data.userMetric = {address->toStdString(), model.value().toStdString(),
                       release.value().toStdString(), memory.value() / bytesPerReportedGigabyte};
    data.sourceAnalysisMetric = *parts.source;
    data.visualizationPhaseMetric = *parts.visualization;
    data.positioningPhaseMetric = *parts.positioning;
    data.frameworksPhaseMetric = *parts.frameworks;
    data.metricsPhaseMetric = *parts.metrics;
    return data;
}

// The build number comes first: build 412 of version 2.1 gives "412 (2.1)".
QString MetricsTrackingImpl::appVersion() const {
    return m_dependencies.buildNumber + QStringLiteral(" (") + m_dependencies.shortVersion +
           QLatin1Char(')');
}

// Only an address that was found is remembered; after a failed lookup the next report asks the
// machine again. The mutex stays locked during the lookup, so of two reports completing at once
// the second waits and reuses what the first found.
std::optional<QString> MetricsTrackingImpl::macAddress() {
    std::lock_guard lock(m_mutex);
    if (!m_macAddress)
        m_macAddress = m_dependencies.machine->machineIdentifier();
    return m_macAddress;
}

} // namespace pelidor
