#pragma once

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <string>
#include <vector>

namespace pelidor {

/// Which part of the graph an export shows.
enum class ExportArea {
    /// The graph from (0, 0) to the graph view's size.
    view,
    /// The visible nodes with 30 points left and right and 50 above and below.
    content,
};

/// Whether the export draws black lines every 50 points.
enum class GridLines { hidden, shown };

/// The largest export image: 16,384 pixels on a side and 256 Mi pixels in all.
inline constexpr int maximumExportSide = 16384;
inline constexpr std::int64_t maximumExportPixels = std::int64_t{1} << 28;

/// How `GraphView::makeImage` draws: by default what the canvas exports.
struct ExportOptions {
    ExportArea area = ExportArea::content;
    GridLines grid = GridLines::hidden;
    /// Graph points marked by small red squares.
    std::vector<QPointF> markers;
    /// A larger image is drawn scaled down to fit.
    int maximumSide = maximumExportSide;
    std::int64_t maximumPixels = maximumExportPixels;
};

/// An export image and the scale it was drawn at: 1 unless the graph would not fit the largest
/// image, then the largest scale at which it does (aspect kept).
struct ExportImage {
    QImage image;
    double scale = 1.0;
};

/// Why no export image was made.
struct ExportFailure {
    enum class Kind {
        /// Cropped to content, but no node is visible: nothing to show.
        nothingVisible,
        /// The image could not be allocated.
        cannotAllocate,
    };
    Kind kind = Kind::nothingVisible;
    /// For the person who asked, in English.
    std::string message;
};

} // namespace pelidor
