#pragma once

#include <quenmarkapi/SynchronizedDictionary.h>

#include <QString>

#include <memory>

namespace quenmarkapi {

class URLSession;

/// The sessions of the requests running now, by request id: what keeps each session alive
/// while its task runs. One per process, made on first use.
SynchronizedDictionary<QString, std::shared_ptr<URLSession>>& liveSessions();

} // namespace quenmarkapi
