#pragma once

#include "support/MainQueue.h"
#include "workflow/interaction/InteractionService.h"

#include <memory>

namespace pelidor {

/// Performs the demo's short series of recorded user actions on the demo document: a framework
/// with an entity, then four tags with their element patterns, 0.1 s apart.
class DemoProjectGenerator final : public std::enable_shared_from_this<DemoProjectGenerator> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    /// The service is held weakly: a step after the document has gone does nothing. The queue
    /// is borrowed and must outlive the scheduled steps.
    static std::shared_ptr<DemoProjectGenerator>
    make(std::weak_ptr<InteractionService> interactionService, MainQueue& mainQueue);
    DemoProjectGenerator(Passkey, std::weak_ptr<InteractionService> interactionService,
                         MainQueue& mainQueue);

    /// Schedules the thirteen steps on the main queue, 0.1 s to 1.3 s from now, and returns at
    /// once; each step holds the generator until it has run. Any thread.
    void generate();

private:
    std::weak_ptr<InteractionService> m_interactionService;
    MainQueue& m_mainQueue;
};

} // namespace pelidor
