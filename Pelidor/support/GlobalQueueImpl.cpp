/*
 * Keeps one QThreadPool per quality of service, stored at the index of its enum value, so those
 * values must stay within 0 to 3. Work is posted to its pool inside a wrapper that catches and
 * reports exhaustion.
 */
#include "support/GlobalQueueImpl.h"

#include "support/ExhaustionGuard.h"

#include <QThread>
#include <QThreadPool>

#include <cstddef>
#include <utility>

namespace pelidor {

namespace {

QThread::Priority priority(QualityOfService qos) {
    switch (qos) {
    case QualityOfService::userInteractive:
        return QThread::HighPriority;
    case QualityOfService::userInitiated:
        return QThread::NormalPriority;
    case QualityOfService::utility:
        return QThread::LowPriority;
    case QualityOfService::background:
        return QThread::LowestPriority;
    }
    return QThread::NormalPriority;
}

// The constructor makes pools only for the qualities listed here; one left out would leave a null
// pointer that async and waitForDone dereference.
constexpr QualityOfService allQualities[] = {
    QualityOfService::userInteractive, QualityOfService::userInitiated, QualityOfService::utility,
    QualityOfService::background};

} // namespace

GlobalQueueImpl::GlobalQueueImpl() {
    for (const QualityOfService qos : allQualities) {
        auto pool = std::make_unique<QThreadPool>();
        // A pool applies its priority only to threads it starts later, so this is set before any
        // work arrives.
        pool->setThreadPriority(priority(qos));
        m_pools[static_cast<std::size_t>(qos)] = std::move(pool);
    }
}

// Waiting here, while m_pools still exists, lets running work go on submitting through async.
GlobalQueueImpl::~GlobalQueueImpl() {
    waitForDone();
}

void GlobalQueueImpl::async(QualityOfService qos, std::function<void()> work) {
    // An exception that leaves a pool's task ends the process.
    if (work)
        m_pools[static_cast<std::size_t>(qos)]->start(
            [work = std::move(work)] { runReportingExhaustion(work, "global queue"); });
}

void GlobalQueueImpl::waitForDone() {
    for (const auto& pool : m_pools)
        pool->waitForDone();
}

} // namespace pelidor
