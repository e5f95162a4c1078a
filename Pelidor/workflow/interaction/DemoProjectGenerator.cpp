/*
 * Plays a fixed script of edits through the interaction service, spread over main-queue time so
 * that they arrive one by one. The script is a list of functions that take the service; two small
 * helpers build the tag steps. `generate` turns list position into delay, so the list order is the
 * order of the edits, and a framework or tag is added ahead of the steps that name it.
 */
#include "workflow/interaction/DemoProjectGenerator.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pelidor {

std::shared_ptr<DemoProjectGenerator>
DemoProjectGenerator::make(std::weak_ptr<InteractionService> interactionService,
                           MainQueue& mainQueue) {
    return std::make_shared<DemoProjectGenerator>(Passkey(), std::move(interactionService),
                                                  mainQueue);
}

DemoProjectGenerator::DemoProjectGenerator(Passkey,
                                           std::weak_ptr<InteractionService> interactionService,
                                           MainQueue& mainQueue)
    : m_interactionService(std::move(interactionService))
    , m_mainQueue(mainQueue) {}

void DemoProjectGenerator::generate() {
    using Step = std::function<void(InteractionService&)>;
    // The returned function owns its strings, because it runs long after this helper's parameters
    // are gone.
    const auto tagged = [](std::string element, std::string tag) -> Step {
        return [element = std::move(element), tag = std::move(tag)](InteractionService& service) {
            service.addTaggedElements({element}, tag, true);
        };
    };
    const auto tag = [](std::string name) -> Step {
        return [name = std::move(name)](InteractionService& service) { service.addTag(name); };
    };
    const std::vector<Step> steps = {
        [](InteractionService& service) { service.addFramework("UIKit"); },
        [](InteractionService& service) {
            service.addFrameworkEntity("UIViewController", "UIKit");
        },
        [](InteractionService& service) {
            service.setTagVisible("UIKit", {"UIViewController"}, true);
        },
        tag("Implementations"),
        tagged(".*Implementation", "Implementations"),
        tag("Protocols"),
        tagged(".*Protocol", "Protocols"),
        tag("Repository"),
        tagged("RepositoryProtocol", "Repository"),
        tagged("RepositoryImplementation", "Repository"),
        tag("Service"),
        tagged("ServiceProtocol", "Service"),
        tagged("ServiceImplementation", "Service"),
    };
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // Index 0 waits 0.1 s and index 2 about 0.3 s; the growing delay is what keeps the steps
        // in list order.
        const double delay = 0.1 * static_cast<double>(index + 1);
        // `steps` is destroyed when this method returns, so the task takes a copy of its step.
        // `shared_from_this` needs an owning shared pointer, which `make` provides.
        m_mainQueue.asyncAfter(delay, [self = shared_from_this(), step = steps[index]] {
            if (const auto service = self->m_interactionService.lock())
                step(*service);
        });
    }
}

} // namespace pelidor
