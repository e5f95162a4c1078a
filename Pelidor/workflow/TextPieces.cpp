/*
 * Splits text at a separator and, on top of that, finds the extension of a path.
 */
#include "workflow/TextPieces.h"

#include <algorithm>
#include <utility>

namespace pelidor {

std::vector<std::string> piecesDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator `find` gives npos; the clamp to the size makes the next
        // start size + 1, which ends the loop, where npos + 1 would wrap to 0.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string pathExtension(std::string_view path) {
    const auto components = piecesDroppingEmpty(path, '/');
    if (components.empty())
        return {};
    auto pieces = piecesDroppingEmpty(components.back(), '.');
    return pieces.empty() ? std::string() : std::move(pieces.back());
}

} // namespace pelidor
