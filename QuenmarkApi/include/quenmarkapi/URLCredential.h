#pragma once

#include <QString>

namespace quenmarkapi {

/// A user name and password for HTTP authentication.
struct URLCredential {
    QString user;
    QString password;

    bool operator==(const URLCredential&) const = default;
};

} // namespace quenmarkapi
