#pragma once

namespace pelidor {

/// A view that redraws when the colour provider switches between the light and dark colours.
class ColorChangeReacting {
public:
    virtual ~ColorChangeReacting() = default;

    /// Called on the main thread after the new colours are loaded; the provider's
    /// `currentColorMode()` still answers the previous mode during the call.
    virtual void colorsChanged() = 0;
};

} // namespace pelidor
