#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <optional>

namespace pelidor {

class MainQueue;

/// The loading sheet's animated icon: a magnifying glass over a tall background picture that is
/// seen only through a round mask and slides upwards, one step every 0.1 s, 100 steps a cycle.
/// Main thread only.
class AnimatedLoadingView final : public QWidget {
    Q_OBJECT

public:
    /// The three pictures: the glass on top, the sliding background and the mask (its alpha
    /// decides where the background shows).
    struct Images {
        QImage icon;
        QImage background;
        QImage mask;
    };

    /// Time between two steps, in milliseconds.
    static constexpr int stepInterval = 100;
    /// Steps of one cycle; after the last comes step 0.
    static constexpr int stepCount = 100;
    /// The constant horizontal offset of the cut-out in the background picture.
    static constexpr int cutOutX = 10;

    /// Uses the application's pictures ("LoadingIcon", "LoadingIconBackground",
    /// "LoadingIconMask") and steps on the Qt event loop; stops the program when a picture is
    /// missing (a packaging fault).
    explicit AnimatedLoadingView(QWidget* parent = nullptr);
    /// Uses the given pictures (a null background ends every step without drawing) and
    /// schedules each next step on `queue`, which must outlive the view.
    AnimatedLoadingView(Images images, MainQueue& queue, QWidget* parent = nullptr);

    /// The application's pictures; stops the program when one is missing.
    static Images applicationImages();

    /// While true, each step schedules the next; setting false stops at the next step.
    bool animated() const { return m_animated; }
    void setAnimated(bool animated) { m_animated = animated; }

    /// Draws step `step` and, 0.1 s later, runs step (step + 1) mod 100 if `animated()` still
    /// holds. The owner starts with `setAnimated(true)` and `animate(0)`. A view destroyed
    /// while a step is pending runs nothing more. Without a background picture nothing is drawn
    /// and nothing scheduled.
    void animate(int step);

    /// The rectangle of the background picture cut out for `step` in a view of `viewSize`:
    /// x 10, y = step x (picture height - view height) / 100, the view's size.
    static QRect cutOutRect(int step, QSize imageSize, QSize viewSize);

    /// The last step drawn, if any.
    std::optional<int> lastStep() const { return m_lastStep; }
    /// The current cut-out; null when the rectangle was not wholly inside the picture.
    const QImage& backgroundContents() const { return m_backgroundContents; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Images m_images;
    MainQueue& m_queue;
    QImage m_backgroundContents;
    std::optional<int> m_lastStep;
    bool m_animated = false;
};

} // namespace pelidor
