#pragma once

#include <quenmarkapi/ErrorResponse.h>

#include <ordalis/support/Result.h>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace quenmarkapi {

/// The one result of a sent report: success or the request's error. A subscriber that comes
/// after the result gets it at once; dropping this object neither stops nor cancels the request.
class MetricResult {
public:
    using Outcome = ordalis::Status<ErrorResponse>;
    using Subscriber = std::function<void(const Outcome&)>;

    /// Calls `subscriber` once: now, on this thread, when the result is there, else on the
    /// thread that fulfils it.
    void subscribe(Subscriber subscriber);
    std::optional<Outcome> outcome() const;
    /// The first call sets the result; later calls are ignored.
    void fulfil(Outcome outcome);

private:
    mutable std::mutex m_mutex;
    std::optional<Outcome> m_outcome;
    std::vector<Subscriber> m_subscribers;
};

} // namespace quenmarkapi
