#pragma once

#include <quenmarkapi/SynchronizedDictionary.h>

#include <QHash>
#include <QString>

#include <memory>

namespace quenmarkapi {

class URLSession;

struct QStringHash {
    std::size_t operator()(const QString& text) const { return qHash(text); }
};

/// The sessions of the requests running now, by request id: what keeps each session alive
/// while its task runs. One per process, made on first use.
SynchronizedDictionary<QString, std::shared_ptr<URLSession>, QStringHash>& liveSessions();

} // namespace quenmarkapi
