#include "usage/PinnedTransportInstallation.h"

#include "usage/PinnedURLSessionImplementations.h"

#include "support/MainQueue.h"

#include <quenmarkapi/QuenmarkApiAPI.h>

#include <QSettings>

namespace pelidor {

void installPinnedTransport(const QSettings& settings, MainQueue& mainQueue) {
    const QString host = settings.value(QString::fromLatin1(UsageSettingsKeys::host)).toString();
    const QString pin =
        settings.value(QString::fromLatin1(UsageSettingsKeys::pinnedCertificate)).toString();
    quenmarkapi::QuenmarkApiAPI::setBasePath(
        host.isEmpty() ? QString() : quenmarkapi::QuenmarkApiAPI::basePathForHost(host));
    quenmarkapi::QuenmarkApiAPI::setRequestBuilderFactory(
        std::make_shared<PinnedURLSessionImplementations>(
            PinnedTransportOptions{pin, std::nullopt}));
    quenmarkapi::QuenmarkApiAPI::setApiResponseQueue(
        [&mainQueue](std::function<void()> task) { mainQueue.async(std::move(task)); });
}

} // namespace pelidor
