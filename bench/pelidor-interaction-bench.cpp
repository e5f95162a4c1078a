// Times the canvas's two hot questions to the interaction service on the main thread: presenting
// 100 selected nodes (outline highlight and information refresh) in an outline of 20,000
// elements with stored metrics for each, and the framework entries of the context menu on a
// graph of 20,000 nodes with 100 presented nodes. Prints the median and the worst wall time of 50
// rounds and the median processor time, in milliseconds, as one JSON object.
#include "annotations/history/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "support/ManualQueue.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include "BenchProjects.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace pelidor;

namespace {

using Clock = std::chrono::steady_clock;
using bench::IdleCalculator;

class Panels final : public ProjectStructureServiceDelegate, public InformationServiceDelegate {
public:
    void update(const std::shared_ptr<OutlineViewModel>&) override { ++updates; }
    void update(const SelectedInformationViewModel&) override { ++updates; }
    int updates = 0;
};

/// The calling thread's processor time in milliseconds: unlike the wall clock, it leaves out
/// the time other work on a busy machine takes the core away.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Timing {
    double median = 0;
    double worst = 0;
    double cpuMedian = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Timing time(const std::function<void(int)>& round) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < 50; ++i) {
        const auto start = Clock::now();
        const double cpuStart = cpuMilliseconds();
        round(i);
        cpu.push_back(cpuMilliseconds() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return {median(wall), *std::max_element(wall.begin(), wall.end()), median(cpu)};
}

} // namespace

int main() {
    ManualQueue queue;
    auto content = std::make_shared<AnalysisContent>("p", "t");
    std::vector<NodeIdentifier> entityIds;
    bench::generateProject(*content, entityIds);
    for (int i = 0; i < 5; ++i) {
        auto framework = std::make_shared<Framework>("Framework" + std::to_string(i));
        framework->entityNames = {"Entity0_0_0_" + std::to_string(i)};
        content->frameworks.push_back(framework);
    }
    auto service = InteractionServiceImpl::make(
        {content, std::make_unique<InformationServiceImpl>(),
         std::make_shared<HistoryServiceImpl>(content, queue), std::make_unique<IdleCalculator>(),
         std::make_unique<TrackingDataConverterImpl>(), &queue, &queue});
    Panels panels;
    service->setProjectStructureServiceDelegate(&panels);
    service->setInformationServiceDelegate(&panels);

    // Each round presents another 100 entities, spread over the project.
    auto selection = [&](int round) {
        std::vector<NodeIdentifier> ids;
        for (std::size_t k = 0; k < 100; ++k)
            ids.push_back(
                entityIds[(k * 197 + static_cast<std::size_t>(round) * 31) % entityIds.size()]);
        return ids;
    };
    const Timing present = time([&](int round) { service->presentNodes(selection(round)); });
    const Timing menu = time([&](int round) {
        (void)service->frameworkMenuEntries(entityIds[static_cast<std::size_t>(round)]);
    });
    std::printf("{\"outlineElements\": %zu, \"graphNodes\": %zu, \"presentedIds\": 100, "
                "\"presentNodesMedianMs\": %.3f, \"presentNodesWorstMs\": %.3f, "
                "\"presentNodesCpuMedianMs\": %.3f, \"frameworkMenuEntriesMedianMs\": %.3f, "
                "\"frameworkMenuEntriesWorstMs\": %.3f, \"frameworkMenuEntriesCpuMedianMs\": %.3f, "
                "\"panelUpdates\": %d}\n",
                content->projectStructureViewModel->elementsAsList.size(),
                content->graphViewModel->nodesAsList.size(), present.median, present.worst,
                present.cpuMedian, menu.median, menu.worst, menu.cpuMedian, panels.updates);
    return 0;
}
