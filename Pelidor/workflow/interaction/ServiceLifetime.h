#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pelidor {

class InteractionService;

/// The life of one interaction service as its collaborators see it. Work they leave on a queue
/// or in a history entry goes through `weakly`, so that it neither keeps the service alive nor
/// runs once it has gone. A copyable value; any thread.
class ServiceLifetime {
public:
    /// `service` is the service the collaborators belong to; they are destroyed with it.
    explicit ServiceLifetime(std::weak_ptr<InteractionService> service)
        : m_service(std::move(service)) {}

    /// A closure that runs `work` while the service exists, holding it only meanwhile.
    std::function<void()> weakly(std::function<void()> work) const {
        return [service = m_service, work = std::move(work)] {
            if (const auto held = service.lock())
                work();
        };
    }
    /// The service, held while work on another thread needs it; null once it has gone.
    std::shared_ptr<InteractionService> hold() const { return m_service.lock(); }
    const std::weak_ptr<InteractionService>& service() const { return m_service; }

private:
    std::weak_ptr<InteractionService> m_service;
};

} // namespace pelidor
