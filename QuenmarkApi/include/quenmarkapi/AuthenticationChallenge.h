#pragma once

#include <quenmarkapi/URLCredential.h>

#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace quenmarkapi {

/// How a challenge is answered; the values are those of URL loading.
enum class ChallengeDisposition {
    useCredential = 0,
    performDefaultHandling = 1,
    cancelAuthenticationChallenge = 2,
    rejectProtectionSpace = 3,
};

/// A server's request for HTTP authentication of one task.
struct AuthenticationChallenge {
    QUrl url;
    QString realm;
    /// How often this task's credentials were refused already.
    int previousFailureCount = 0;
};

using ChallengeAnswer = std::pair<ChallengeDisposition, std::optional<URLCredential>>;

} // namespace quenmarkapi
