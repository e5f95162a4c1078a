/*
 * Sets the web-service client's shared configuration from the usage settings: where requests go,
 * how they are built and where results are delivered.
 */
#include "usage/PinnedTransportInstallation.h"

#include "usage/PinnedURLSessionImplementations.h"
#include "usage/UsageSettings.h"

#include "support/MainQueue.h"

#include <quenmarkapi/QuenmarkApiAPI.h>

namespace pelidor {

void installPinnedTransport(const UsageSettings& settings, MainQueue& mainQueue) {
    quenmarkapi::QuenmarkApiAPI::setBasePath(
        settings.host.isEmpty() ? QString()
                                : quenmarkapi::QuenmarkApiAPI::basePathForHost(settings.host));
    // No trust anchors are given, which leaves the system's in force.
    quenmarkapi::QuenmarkApiAPI::setRequestBuilderFactory(
        std::make_shared<PinnedURLSessionImplementations>(
            PinnedTransportOptions{settings.pinnedCertificate, std::nullopt}));
    // The lambda holds a reference, so a result delivered after the queue's end would reach a dead
    // object.
    quenmarkapi::QuenmarkApiAPI::setApiResponseQueue(
        [&mainQueue](std::function<void()> task) { mainQueue.async(std::move(task)); });
}

} // namespace pelidor
