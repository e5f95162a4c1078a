/*
 * Renders a graph into an off-screen bitmap with mathematical axes. The size is checked first,
 * then pixel memory is taken from the recycled image or newly allocated, cleared, and handed to
 * the callback through a flipped painter. Both failure paths share one lambda that logs and yields
 * an empty optional.
 */
#include "views/graph/OffscreenImage.h"

#include "support/LogCategory.h"

#include <cmath>

namespace pelidor {

std::optional<QImage> offscreenImage(QSizeF size, const std::function<void(QPainter&)>& drawing,
                                     QColor ground, std::optional<QImage> recycled) {
    const double widthPoints = std::trunc(size.width());
    const double heightPoints = std::trunc(size.height());
    auto refuse = [&] {
        qCWarning(pelidorLog, "The graph image of %.0f x %.0f pixels could not be made.",
                  widthPoints, heightPoints);
        return std::nullopt;
    };
    // Negated so that a NaN size is refused too. The product stays in double, where 40000 x 40000
    // x 4 = 6.4e9 cannot overflow, and passing this test keeps the int casts below in range.
    if (!(widthPoints >= 1.0 && heightPoints >= 1.0) ||
        widthPoints * heightPoints * 4.0 > static_cast<double>(maximumOffscreenImageBytes))
        return refuse();
    const QSize pixels(static_cast<int>(widthPoints), static_cast<int>(heightPoints));
    QImage image;
    if (recycled && recycled->size() == pixels &&
        recycled->format() == QImage::Format_ARGB32_Premultiplied)
        image = std::move(*recycled);
    // Freed before the new one is made: two of the largest do not fit.
    recycled.reset();
    if (image.isNull())
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return refuse();
    image.setDevicePixelRatio(1.0);
    // Recycled pixels still hold the previous drawing, so the fill is needed for them as well as
    // for new, uninitialised memory.
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Together these map y to height - y: with a height of 100, y = 0 lands on the bottom edge and
    // y = 100 on the top.
    painter.translate(0.0, image.height());
    painter.scale(1.0, -1.0);
    drawing(painter);
    painter.end();
    return image;
}

} // namespace pelidor
