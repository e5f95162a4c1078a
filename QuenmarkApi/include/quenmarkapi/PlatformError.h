#pragma once

#include <QString>

namespace quenmarkapi {

/// An error of the layers below the client: the network, TLS, files, JSON. `domain` says which
/// ("network", "file", "json", "request"), `message` is for people.
struct PlatformError {
    QString domain;
    QString message;

    bool operator==(const PlatformError&) const = default;
};

} // namespace quenmarkapi
