/*
 * Posts work as queued calls on the QCoreApplication object, so it runs on that object's thread.
 * Delayed work takes two steps: a posted call first reaches the main thread, then starts a
 * single-shot timer there.
 */
#include "support/MainQueueImpl.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

namespace pelidor {

namespace {

int delayInMilliseconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0)
        return 0;
    // Rounding up avoids asking for less than the requested delay: 0.0015 seconds becomes 2 ms.
    // The limit is compared as a double because casting a larger value to int is undefined.
    const double milliseconds = std::ceil(seconds * 1000.0);
    constexpr double maximum = std::numeric_limits<int>::max();
    return milliseconds >= maximum ? std::numeric_limits<int>::max()
                                   : static_cast<int>(milliseconds);
}

} // namespace

void MainQueueImpl::async(std::function<void()> work) {
    QCoreApplication* application = QCoreApplication::instance();
    assert(application && "MainQueueImpl needs a QCoreApplication");
    if (!application || !work)
        return;
    // The queued connection matters on the main thread too, where a direct call would run the work
    // before async returns.
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

void MainQueueImpl::asyncAfter(double seconds, std::function<void()> work) {
    const int delay = delayInMilliseconds(seconds);
    // The timer has to start on the main thread, whose event loop fires it.
    async([delay, work = std::move(work)]() mutable {
        // The delay counts from here, so time spent in the event queue comes on top of it.
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    });
}

bool MainQueueImpl::isMainThread() const {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace pelidor
