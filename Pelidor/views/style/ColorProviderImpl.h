#pragma once

#include "views/style/ColorMode.h"
#include "views/style/ColorProvider.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace pelidor {

/// Tells which appearance the window is shown in.
using AppearanceProbe = std::function<ColorMode()>;
/// Looks up a named colour of the application's resources.
using NamedColorLookup = std::function<std::optional<RgbColor>(std::string_view name)>;

/// The one `ColorProvider`. Main thread only.
class ColorProviderImpl final : public ColorProvider {
public:
    /// Probes the application palette (`applicationColorMode`) and uses the compiled named
    /// colours. Needs a QGuiApplication for the probe to see the real appearance.
    ColorProviderImpl();
    /// Starts in the mode `probe` answers and loads its colours through `lookup`.
    explicit ColorProviderImpl(AppearanceProbe probe, NamedColorLookup lookup = namedColorLookup());

    int layerCount() const override { return m_layerCount; }
    void setLayerCount(int layerCount) override { m_layerCount = layerCount; }
    std::optional<RgbColor> minLayerColor() const override { return m_minLayerColor; }
    std::optional<RgbColor> maxLayerColor() const override { return m_maxLayerColor; }
    const std::vector<ColorChangeReacting*>& colorThemeReacting() const override {
        return m_colorThemeReacting;
    }
    void setColorThemeReacting(std::vector<ColorChangeReacting*> observers) override;
    void addColorThemeReacting(ColorChangeReacting& observer) override;
    void removeColorThemeReacting(const ColorChangeReacting& observer) override;
    RgbColor colorForLayer(int level) const override;
    void updateAppearance() override;

    /// The mode whose colours are loaded.
    ColorMode currentColorMode() const { return m_currentColorMode; }
    /// Sets the minimal and maximal colours to the named colours of `mode` ("minLayerColorLight"
    /// and so on); a missing name leaves that colour empty. Does not change the mode.
    void loadColors(ColorMode mode);

    /// The compiled table of named colours.
    static NamedColorLookup namedColorLookup();

private:
    AppearanceProbe m_probe;
    NamedColorLookup m_lookup;
    std::optional<RgbColor> m_minLayerColor;
    std::optional<RgbColor> m_maxLayerColor;
    ColorMode m_currentColorMode = ColorMode::light;
    int m_layerCount = 0;
    std::vector<ColorChangeReacting*> m_colorThemeReacting;
};

} // namespace pelidor
