#include <quenmarkapi/LiveSessions.h>

#include <quenmarkapi/URLSession.h>

namespace quenmarkapi {

SynchronizedDictionary<QString, std::shared_ptr<URLSession>, QStringHash>& liveSessions() {
    static SynchronizedDictionary<QString, std::shared_ptr<URLSession>, QStringHash> sessions;
    return sessions;
}

} // namespace quenmarkapi
