#pragma once

#include "views/style/ColorChangeReacting.h"
#include "views/style/ColorProvider.h"

namespace pelidor {

/// Keeps `observer` in `provider`'s observers for the registration's lifetime: a view that
/// holds one as a member is removed when it is destroyed, so the provider never calls a view
/// that is gone. The provider must outlive the registration. Move-only.
class ColorThemeRegistration final {
public:
    ColorThemeRegistration(ColorProvider& provider, ColorChangeReacting& observer)
        : m_provider(&provider)
        , m_observer(&observer) {
        provider.addColorThemeReacting(observer);
    }
    ~ColorThemeRegistration() {
        if (m_provider)
            m_provider->removeColorThemeReacting(*m_observer);
    }
    ColorThemeRegistration(ColorThemeRegistration&& other) noexcept
        : m_provider(other.m_provider)
        , m_observer(other.m_observer) {
        other.m_provider = nullptr;
    }
    ColorThemeRegistration& operator=(ColorThemeRegistration&&) = delete;
    ColorThemeRegistration(const ColorThemeRegistration&) = delete;
    ColorThemeRegistration& operator=(const ColorThemeRegistration&) = delete;

private:
    ColorProvider* m_provider;
    ColorChangeReacting* m_observer;
};

} // namespace pelidor
