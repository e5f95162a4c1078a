#include "views/style/ColorProviderImpl.h"

#include "views/style/Appearance.h"
#include "views/style/ColorChangeReacting.h"
#include "views/style/ColorInterpolation.h"
#include "views/style/NamedColors.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace pelidor {

RgbColor requiredMinLayerColor(const ColorProvider& provider) {
    const auto color = provider.minLayerColor();
    if (!color)
        qFatal("No color for minimal layer defined.");
    return *color;
}

ColorProviderImpl::ColorProviderImpl()
    : ColorProviderImpl(applicationColorMode) {}

ColorProviderImpl::ColorProviderImpl(AppearanceProbe probe, NamedColorLookup lookup)
    : m_probe(std::move(probe))
    , m_lookup(std::move(lookup)) {
    m_currentColorMode = m_probe();
    loadColors(m_currentColorMode);
}

NamedColorLookup ColorProviderImpl::namedColorLookup() {
    return [](std::string_view name) { return namedColor(name); };
}

void ColorProviderImpl::setColorThemeReacting(std::vector<ColorChangeReacting*> observers) {
    m_colorThemeReacting = std::move(observers);
}

void ColorProviderImpl::addColorThemeReacting(ColorChangeReacting& observer) {
    m_colorThemeReacting.push_back(&observer);
}

void ColorProviderImpl::removeColorThemeReacting(const ColorChangeReacting& observer) {
    std::erase(m_colorThemeReacting, &observer);
}

void ColorProviderImpl::loadColors(ColorMode mode) {
    const bool dark = mode == ColorMode::dark;
    m_minLayerColor = m_lookup(dark ? "minLayerColorDark" : "minLayerColorLight");
    m_maxLayerColor = m_lookup(dark ? "maxLayerColorDark" : "maxLayerColorLight");
}

RgbColor ColorProviderImpl::colorForLayer(int level) const {
    if (!m_minLayerColor || !m_maxLayerColor)
        qFatal("No color for minimal layer or maximal layer defined.");
    // In doubles so that no level or count overflows; a count of -1 would divide by zero, and
    // the limit of the scale there is its deep end.
    const double denominator = static_cast<double>(m_layerCount) + 1.0;
    const double fraction =
        denominator == 0.0 ? 1.0 : (static_cast<double>(level) + 1.0) / denominator;
    return interpolated(*m_minLayerColor, *m_maxLayerColor, fraction);
}

void ColorProviderImpl::updateAppearance() {
    const ColorMode mode = m_probe();
    if (mode == m_currentColorMode)
        return;
    loadColors(mode);
    // A copy: an observer that registers another one while being told must not invalidate
    // the walk; one removed meanwhile (destroyed, perhaps) is skipped.
    const auto observers = m_colorThemeReacting;
    for (ColorChangeReacting* observer : observers)
        if (std::find(m_colorThemeReacting.begin(), m_colorThemeReacting.end(), observer) !=
            m_colorThemeReacting.end())
            observer->colorsChanged();
    m_currentColorMode = mode;
}

} // namespace pelidor
