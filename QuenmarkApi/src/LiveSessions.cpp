/*
 * Gives the process one map of sessions, whose entries keep their sessions alive.
 */
#include <quenmarkapi/LiveSessions.h>

#include <quenmarkapi/URLSession.h>

namespace quenmarkapi {

SynchronizedDictionary<QString, std::shared_ptr<URLSession>>& liveSessions() {
    static SynchronizedDictionary<QString, std::shared_ptr<URLSession>> sessions;
    return sessions;
}

} // namespace quenmarkapi
