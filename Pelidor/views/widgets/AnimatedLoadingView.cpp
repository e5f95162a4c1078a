/*
 * Runs a sliding picture as a chain of single delayed calls. animate() copies the part of the
 * background for its step, requests a repaint and queues the next step, while paintEvent() only
 * composes what the last step left in m_backgroundContents. The m_animated flag is read when a
 * queued step fires, not when it is queued, so a direct animate() call draws and schedules
 * whatever the flag says.
 */
#include "views/widgets/AnimatedLoadingView.h"

#include "support/MainQueueImpl.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelidor {

namespace {

QImage requiredImage(const char* name) {
    QImage image(QStringLiteral(":/pelidor/views/%1.png").arg(QLatin1String(name)));
    if (image.isNull())
        qFatal("Missing image resource %s", name);
    return image;
}

// Built at first use and shared by the views that are given no queue of their own; being static,
// it meets the lifetime that the reference member relies on.
MainQueue& eventLoopQueue() {
    static MainQueueImpl queue;
    return queue;
}

} // namespace

AnimatedLoadingView::AnimatedLoadingView(QWidget* parent)
    : AnimatedLoadingView(applicationImages(), eventLoopQueue(), parent) {}

AnimatedLoadingView::AnimatedLoadingView(Images images, MainQueue& queue, QWidget* parent)
    : QWidget(parent)
    , m_images(std::move(images))
    , m_queue(queue) {}

AnimatedLoadingView::Images AnimatedLoadingView::applicationImages() {
    return Images{requiredImage("LoadingIcon"), requiredImage("LoadingIconBackground"),
                  requiredImage("LoadingIconMask")};
}

QSize AnimatedLoadingView::sizeHint() const {
    return m_images.icon.isNull() ? QSize(128, 128) : m_images.icon.size();
}

// For a picture 1128 high, a view 128 high and step 25, y is 25 * 1000 / 100 = 250. A picture
// lower than the view still gives a rectangle, which animate() then rejects as not contained.
QRect AnimatedLoadingView::cutOutRect(int step, QSize imageSize, QSize viewSize) {
    // In doubles: a step outside 0...99 or huge sizes must not overflow.
    const double y = static_cast<double>(step) *
                     (static_cast<double>(imageSize.height()) - viewSize.height()) / stepCount;
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined.
    const double clampedY = std::clamp(std::floor(y), -1.0e9, 1.0e9);
    return QRect(cutOutX, static_cast<int>(clampedY), viewSize.width(), viewSize.height());
}

void AnimatedLoadingView::animate(int step) {
    const QImage& background = m_images.background;
    if (background.isNull())
        return;
    const QRect cutOut = cutOutRect(step, background.size(), size());
    // Only a rectangle wholly inside the picture is drawn, so nothing is read outside it.
    m_backgroundContents = !cutOut.isEmpty() && background.rect().contains(cutOut)
                               ? background.copy(cutOut)
                               : QImage();
    m_lastStep = step;
    update();
    // Destroying the view cancels the pending step: the pointer is null by then.
    const int next = (step % stepCount + 1 + stepCount) % stepCount;
    m_queue.asyncAfter(stepInterval / 1000.0, [view = QPointer<AnimatedLoadingView>(this), next] {
        if (view && view->m_animated)
            view->animate(next);
    });
}

void AnimatedLoadingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_backgroundContents.isNull() && !m_images.mask.isNull()) {
        QImage masked(size(), QImage::Format_ARGB32_Premultiplied);
        masked.fill(Qt::transparent);
        QPainter layer(&masked);
        layer.drawImage(masked.rect(), m_backgroundContents);
        // DestinationIn keeps what is already drawn in proportion to the mask's alpha. It works on
        // a separate transparent image because on the widget itself it would also erase what lies
        // behind.
        layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layer.drawImage(masked.rect(), m_images.mask);
        layer.end();
        painter.drawImage(0, 0, masked);
    }
    if (!m_images.icon.isNull())
        painter.drawImage(rect(), m_images.icon);
}

} // namespace pelidor
