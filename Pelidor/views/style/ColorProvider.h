#pragma once

#include "support/RgbColor.h"

#include <optional>
#include <vector>

namespace pelidor {

class ColorChangeReacting;

/// The colour source of one document window: a fill colour per hierarchy level on a scale
/// between two named colours, a light and a dark pair, and observers told when the pair changes.
/// Main thread only.
class ColorProvider {
public:
    virtual ~ColorProvider() = default;

    /// The deepest hierarchy level of the window's graph; 0 until set. Negative counts are
    /// stored as given and still give colours.
    virtual int layerCount() const = 0;
    virtual void setLayerCount(int layerCount) = 0;

    /// The colour at the shallow end of the scale; none when the named colour is missing.
    virtual std::optional<RgbColor> minLayerColor() const = 0;
    /// The colour at the deep end of the scale; none when the named colour is missing.
    virtual std::optional<RgbColor> maxLayerColor() const = 0;

    /// The observers in registration order. Borrowed: each must outlive the provider or be
    /// removed from the list before it dies.
    virtual const std::vector<ColorChangeReacting*>& colorThemeReacting() const = 0;
    virtual void setColorThemeReacting(std::vector<ColorChangeReacting*> observers) = 0;
    /// Appends `observer` to `colorThemeReacting()`.
    virtual void addColorThemeReacting(ColorChangeReacting& observer) = 0;
    /// Removes every entry of `observer` from `colorThemeReacting()`; nothing when it has none.
    /// An observer removed while the observers are being told is not called any more.
    virtual void removeColorThemeReacting(const ColorChangeReacting& observer) = 0;

    /// The fill colour of hierarchy `level`: the minimal colour interpolated toward the maximal
    /// one with fraction (level + 1) / (layerCount + 1), clamped to 0...1. Any level and count
    /// give a colour. Stops the program when either colour is missing (a packaging fault).
    virtual RgbColor colorForLayer(int level) const = 0;

    /// Asks the appearance probe for the current mode; on a change loads that mode's colours,
    /// calls every observer once in list order, then switches `currentColorMode()`.
    virtual void updateAppearance() = 0;
};

/// The minimal colour where a plain colour is required; stops the program with "No color for
/// minimal layer defined." when the provider has none.
RgbColor requiredMinLayerColor(const ColorProvider& provider);

} // namespace pelidor
