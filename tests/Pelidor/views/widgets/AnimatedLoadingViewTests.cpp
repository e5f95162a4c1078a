/*
 * Tests a loading view that slides a cut-out over a tall background picture and shows it through a
 * mask, beneath an icon. `animate(step)` draws one step and, while the view is animated, queues
 * the next on the queue it was given. The tests pass a `ManualQueue` and advance it by hand, so no
 * real time passes. Most views are built by `makeView` with generated pictures, so the expected
 * cut-out can be computed with `QImage::copy`.
 */
#include "views/widgets/AnimatedLoadingView.h"

#include "support/ManualQueue.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace pelidor {
namespace {

QImage filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// A background whose rows differ, so that each cut-out can be told apart.
QImage striped(QSize size) {
    // Red repeats every 256 rows, so blue adds the number of the block: row 256 has red 0 like row
    // 0, but blue 40.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor(y % 256, x % 256, (y / 256) * 40));
    return image;
}

// The interval is in milliseconds, while the queue is advanced in seconds.
constexpr double stepSeconds = AnimatedLoadingView::stepInterval / 1000.0;

// The icon is fully transparent and the mask fully white, so neither hides any of the background.
// Callers declare the queue before the view, so it is destroyed after it.
std::unique_ptr<AnimatedLoadingView> makeView(ManualQueue& queue, QSize backgroundSize,
                                              QSize viewSize = {128, 128}) {
    auto view = std::make_unique<AnimatedLoadingView>(
        AnimatedLoadingView::Images{filled(viewSize, Qt::transparent), striped(backgroundSize),
                                    filled(viewSize, Qt::white)},
        queue);
    view->resize(viewSize);
    return view;
}

TEST(AnimatedLoadingViewTest, CutOutSlidesThroughTheFreeHeightIn100Steps) {
    struct Case {
        int step;
        int imageHeight;
        int viewHeight;
        int y;
    };
    // y is the free height times step / 100, rounded down. With 640 - 128 = 512 free, step 1 gives
    // 5.12, so 5, and step 99 gives 506.88, so 506. Rounding down also holds below zero: 100 - 128
    // = -28 at step 10 gives -2.8, so -3. For the extreme steps the result is limited to
    // 1000000000 either way, which keeps it within an `int`.
    const Case cases[] = {
        {0, 640, 128, 0},
        {1, 640, 128, 5},
        {50, 640, 128, 256},
        {99, 640, 128, 506},
        {37, 128, 128, 0},
        {99, 128, 128, 0},
        {10, 100, 128, -3},
        {INT_MAX, 640, 128, 1000000000},
        {INT_MIN, 640, 128, -1000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + ", image height " +
                     std::to_string(c.imageHeight));
        const QRect rect = AnimatedLoadingView::cutOutRect(c.step, QSize(160, c.imageHeight),
                                                           QSize(128, c.viewHeight));
        EXPECT_EQ(rect, QRect(10, c.y, 128, c.viewHeight));
    }
}

TEST(AnimatedLoadingViewTest, ApplicationPicturesShipAsResources) {
    const auto images = AnimatedLoadingView::applicationImages();
    ASSERT_FALSE(images.icon.isNull());
    ASSERT_FALSE(images.mask.isNull());
    ASSERT_FALSE(images.background.isNull());
    EXPECT_EQ(images.mask.size(), images.icon.size());
    // A background higher than the icon leaves room to slide, and the width must cover the fixed
    // left offset as well, or the cut-out would run over the right edge.
    EXPECT_GT(images.background.height(), images.icon.height());
    EXPECT_GE(images.background.width(), images.icon.width() + AnimatedLoadingView::cutOutX);
    AnimatedLoadingView view;
    EXPECT_EQ(view.sizeHint(), images.icon.size());
}

TEST(AnimatedLoadingViewTest, StepShowsItsCutOutOfTheBackground) {
    ManualQueue queue;
    auto view = makeView(queue, {160, 640});
    // Half of the 512 free rows, so the cut-out starts at y 256.
    view->animate(50);
    EXPECT_EQ(view->lastStep(), 50);
    EXPECT_EQ(view->backgroundContents(), striped({160, 640}).copy(10, 256, 128, 128));

    // As high as the view: the picture stands still at y 0.
    auto still = makeView(queue, {138, 128});
    // 138 is the least width that works: the offset of 10 plus the 128 of the view.
    still->animate(73);
    EXPECT_EQ(still->backgroundContents(), striped({138, 128}).copy(10, 0, 128, 128));
}

TEST(AnimatedLoadingViewTest, CutOutOutsideThePictureDrawsNothing) {
    struct Case {
        const char* what;
        QSize background;
    };
    // Each picture fails to contain the cut-out: 100 rows are fewer than 128, a width of 100 is
    // less than 10 + 128, and the empty one has no pixels.
    const Case cases[] = {{"lower than the view", {160, 100}},
                          {"narrower than the offset", {100, 640}},
                          {"empty", {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManualQueue queue;
        auto view = makeView(queue, c.background);
        view->animate(40);
        EXPECT_TRUE(view->backgroundContents().isNull());
        // Painting has to cope with the missing cut-out and still give a picture of the full view
        // size.
        const QImage shown = view->grab().toImage();
        EXPECT_EQ(shown.size(), QSize(128, 128));
    }
}

TEST(AnimatedLoadingViewTest, BackgroundShowsOnlyInsideTheMask) {
    QImage mask = filled({128, 128}, Qt::transparent);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 64; ++x)
            mask.setPixelColor(x, y, Qt::white);
    QImage icon = filled({128, 128}, Qt::transparent);
    icon.setPixelColor(100, 100, Qt::green);
    ManualQueue queue;
    AnimatedLoadingView view(AnimatedLoadingView::Images{icon, filled({160, 640}, Qt::red), mask},
                             queue);
    view.resize(128, 128);
    // Together with switching off the background fill, this lets the blue canvas show wherever the
    // view itself paints nothing.
    view.setAttribute(Qt::WA_TranslucentBackground);
    view.setAutoFillBackground(false);
    view.animate(0);
    QImage shown(128, 128, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::blue);
    view.render(&shown);
    // x 10 lies in the white left half of the mask, x 110 in the transparent half. The icon's
    // pixel at x 100 is also outside the mask and must appear all the same.
    EXPECT_EQ(shown.pixelColor(10, 64), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(110, 64), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(100, 100), QColor(Qt::green)) << "the icon is on top";
}

TEST(AnimatedLoadingViewTest, EachStepComesAfterTheIntervalAndNinetyNineIsFollowedByZero) {
    ManualQueue queue;
    auto view = makeView(queue, {160, 640});
    view->setAnimated(true);
    view->animate(98);
    // Two half intervals show that the step comes at the end of the interval and not before.
    queue.advance(stepSeconds / 2);
    EXPECT_EQ(view->lastStep(), 98);
    queue.advance(stepSeconds / 2);
    EXPECT_EQ(view->lastStep(), 99);
    queue.advance(stepSeconds);
    EXPECT_EQ(view->lastStep(), 0);
    EXPECT_EQ(view->backgroundContents(), striped({160, 640}).copy(10, 0, 128, 128));
    EXPECT_EQ(queue.pendingCount(), 1u) << "one step pending at a time";
}

TEST(AnimatedLoadingViewTest, StoppingBetweenStepsDrawsNoFurtherStep) {
    struct Case {
        const char* what;
        bool animatedWhenCalled;
    };
    const Case cases[] = {{"stopped after the call", true}, {"never started", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManualQueue queue;
        auto view = makeView(queue, {160, 640});
        view->setAnimated(c.animatedWhenCalled);
        // The requested step is drawn even if the view was never set animated; the flag only
        // decides whether more follow.
        view->animate(3);
        view->setAnimated(false);
        EXPECT_EQ(view->lastStep(), 3);
        EXPECT_FALSE(view->backgroundContents().isNull()) << "the one step is drawn";
        // Time for three further steps. None may be drawn and none may remain queued.
        queue.advance(3 * stepSeconds);
        EXPECT_EQ(view->lastStep(), 3);
        EXPECT_EQ(queue.pendingCount(), 0u);
    }
}

TEST(AnimatedLoadingViewTest, NoBackgroundDrawsAndSchedulesNothing) {
    ManualQueue queue;
    AnimatedLoadingView view(AnimatedLoadingView::Images{}, queue);
    view.resize(128, 128);
    view.setAnimated(true);
    view.animate(0);
    // Being animated is not enough: without a background there is nothing to move, so no step is
    // queued.
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_FALSE(view.lastStep());
    EXPECT_EQ(view.grab().size(), QSize(128, 128));
}

TEST(AnimatedLoadingViewTest, DestroyedViewWithAPendingStepDoesNothing) {
    ManualQueue queue;
    auto view = makeView(queue, {160, 640});
    QPointer<AnimatedLoadingView> watch(view.get());
    view->setAnimated(true);
    view->animate(0);
    view.reset();
    EXPECT_TRUE(watch.isNull());
    // The pending step runs here; under the sanitizers a use after free would fail.
    EXPECT_EQ(queue.advance(3 * stepSeconds), 1u);
    EXPECT_EQ(queue.pendingCount(), 0u);
}

} // namespace
} // namespace pelidor
