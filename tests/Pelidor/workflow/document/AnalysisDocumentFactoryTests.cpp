/*
 * Checks what the document factory wires together: interaction services, view controllers, usage
 * tracking and the document's one undo history. Each test builds a DocumentWorld first, whose
 * queue, file store and factory map the document points to, then reaches the factory through the
 * document. Edits go through a service as a window would make them, and the results are read from
 * the content, the history or the stored file. Nothing runs in real time: the tests move the
 * queue's clock and drain it themselves.
 */
#include "Pelidor/workflow/document/AnalysisDocumentTestSupport.h"

#include "metrics/calculator/MetricsCalculatorImpl.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using ::testing::ElementsAre;
using testing::DocumentWorld;
using testing::RecordingViewController;

const std::string path = "/docs/App.pelidor";

// Gives access to the parts behind the interface. The cast yields null for another implementation,
// so callers check the result before they use it.
std::shared_ptr<InteractionServiceImpl> impl(const std::shared_ptr<InteractionService>& service) {
    return std::dynamic_pointer_cast<InteractionServiceImpl>(service);
}

TEST(AnalysisDocumentFactory, EachInteractionServiceHasItsOwnServicesAndTheSharedHistory) {
    DocumentWorld world;
    auto document = world.makeDocument(std::make_shared<AnalysisContent>("/p/A.xcodeproj", "A"));
    AnalysisDocumentFactory& factory = *document->factory();
    const auto first = impl(factory.makeInteractionService());
    const auto second = impl(factory.makeInteractionService());
    ASSERT_TRUE(first && second);

    // Compared by address: both services must refer to the very same history object, or an edit
    // made through one could not be undone through the document.
    HistoryService* shared = factory.scopedHistoryService().get();
    EXPECT_EQ(&first->historyService(), shared);
    EXPECT_EQ(&second->historyService(), shared);
    // The other parts must be separate objects for each service; the casts below then check that
    // they are the real implementations.
    EXPECT_NE(&first->informationService(), &second->informationService());
    EXPECT_NE(&first->metricsCalculator(), &second->metricsCalculator());
    EXPECT_NE(&first->trackingDataConverter(), &second->trackingDataConverter());
    EXPECT_NE(dynamic_cast<InformationServiceImpl*>(&first->informationService()), nullptr);
    EXPECT_NE(dynamic_cast<MetricsCalculatorImpl*>(&first->metricsCalculator()), nullptr);
    EXPECT_NE(dynamic_cast<TrackingDataConverterImpl*>(&first->trackingDataConverter()), nullptr);
    EXPECT_TRUE(world.tracking.subscribed.empty()) << "only windows are reported";

    // The tag is in the content before the queue is drained, so the service applies the edit
    // during the call.
    first->addTag("FromFirst");
    ASSERT_EQ(document->content()->tags.size(), 1u) << "the service edits the factory's content";
    world.queue.drain();
    EXPECT_TRUE(document->canUndo()) << "recorded in the document's history";
    document->performUndo();
    EXPECT_TRUE(document->content()->tags.empty());
}

TEST(AnalysisDocumentFactory, EveryViewControllerGetsANewServiceSubscribedOnce) {
    DocumentWorld world;
    auto document = world.makeDocument(std::make_shared<AnalysisContent>("/p/A.xcodeproj", "A"));
    std::vector<std::unique_ptr<DocumentViewController>> windows;
    windows.push_back(document->factory()->makeViewController());
    windows.push_back(document->factory()->makeViewController());

    std::vector<const InteractionService*> services;
    std::vector<const TrackableEventSubject*> subjects;
    // The recording controller keeps the content weakly and the service strongly, so the pointers
    // collected here stay valid as long as the windows do.
    for (const auto& window : windows) {
        const auto* recorded = dynamic_cast<RecordingViewController*>(window.get());
        ASSERT_NE(recorded, nullptr);
        EXPECT_EQ(recorded->content.lock(), document->content());
        services.push_back(recorded->service.get());
        subjects.push_back(&recorded->service->trackableEventSubject());
    }
    EXPECT_NE(services[0], services[1]);
    // One entry per window, in the order of creation: a second subscription of either service
    // would make the list longer and fail the match.
    EXPECT_THAT(world.tracking.subscribed, ElementsAre(subjects[0], subjects[1]));

    // The windows go first, then the document, the last owner of the content. The queue is drained
    // before the check because the content is released by a queued task.
    windows.clear();
    std::weak_ptr<AnalysisContent> observed = document->content();
    document.reset();
    world.queue.drain();
    EXPECT_TRUE(observed.expired()) << "windows and services do not keep the content";
}

TEST(AnalysisDocumentFactory, AnEditInAWindowIsAutosaved) {
    DocumentWorld world;
    world.files.files[path] =
        AnalysisContent("/p/App.xcodeproj", "App").toJsonText().value();
    // The environment holds addresses of the world's members, so the world is declared before the
    // document and outlives it.
    auto document = std::move(AnalysisDocument::open(path, world.environment()).value());
    auto window = document->factory()->makeViewController();
    auto& service = *dynamic_cast<RecordingViewController&>(*window).service;

    service.addTag("Window");
    // Two seconds is the autosave delay; draining afterwards runs the work that is then due,
    // including the write.
    world.queue.advance(2);
    world.queue.drain();
    EXPECT_THAT(world.storedTags(path), ElementsAre("Window"));
}

TEST(AnalysisDocumentFactory, AfterARevertTheRebuiltWindowEditsTheNewContentAndIsSaved) {
    DocumentWorld world;
    auto stored = AnalysisContent("/p/App.xcodeproj", "App");
    stored.tags.push_back(std::make_shared<Tag>("Saved"));
    world.files.files[path] = stored.toJsonText().value();
    auto document = std::move(AnalysisDocument::open(path, world.environment()).value());

    // The window as the shell keeps it: rebuilt from the new factory on every replacement.
    std::unique_ptr<DocumentViewController> window = document->factory()->makeViewController();
    // Declared after the window, so the subscription is destroyed before the variable its callback
    // captures by reference.
    auto subscription = document->contentReplacedSubject().sink(
        [&](const std::shared_ptr<AnalysisDocumentFactory>& factory) {
            window = factory->makeViewController();
        });
    dynamic_cast<RecordingViewController&>(*window).service->addTag("Discarded");
    ASSERT_TRUE(document->revert().ok());
    world.queue.drain();

    // The service is fetched from the window again because the callback has replaced the
    // controller. An edit through the earlier service would have gone to the content that the
    // revert dropped.
    dynamic_cast<RecordingViewController&>(*window).service->addTag("After");
    world.queue.advance(2);
    world.queue.drain();
    EXPECT_THAT(world.storedTags(path), ElementsAre("Saved", "After"));
    // One subscription for the first window and one for the rebuilt window.
    EXPECT_EQ(world.tracking.subscribed.size(), 2u);
}

} // namespace
} // namespace pelidor
