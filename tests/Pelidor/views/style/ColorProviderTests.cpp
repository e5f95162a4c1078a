/*
 * Covers the colour provider from named colours to layer fills, together with the appearance
 * detection and Qt conversions around it. The provider asks a probe function for the mode, holds
 * the two ends of that mode's scale and interpolates between them by level and layer count.
 * updateAppearance asks the probe again and, when the mode differs, reloads the ends and calls the
 * observers in order. Most tests inject a probe to choose the mode, while the dark appearance test
 * changes the application's palette and lets a default provider find it.
 */
#include "views/style/Appearance.h"
#include "views/style/ColorChangeReacting.h"
#include "views/style/ColorInterpolation.h"
#include "views/style/ColorProviderImpl.h"
#include "views/style/ColorThemeRegistration.h"
#include "views/style/NamedColors.h"
#include "views/style/QtColor.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <cmath>
#include <string>
#include <vector>

namespace pelidor {
namespace {

// Computes expected colours without clamping, apart from the code under test, so callers must pass
// a fraction from 0 to 1. Going from 0.2 to 0.6 at 0.5 gives 0.2 + 0.5 * 0.4 = 0.4.
RgbColor mix(const RgbColor& from, const RgbColor& to, double t) {
    return {from.red + t * (to.red - from.red), from.green + t * (to.green - from.green),
            from.blue + t * (to.blue - from.blue), from.alpha + t * (to.alpha - from.alpha)};
}

// Components are compared with a tolerance of a few units in the last place, as the two sides may
// round differently.
void expectColor(const RgbColor& actual, const RgbColor& expected) {
    EXPECT_DOUBLE_EQ(actual.red, expected.red);
    EXPECT_DOUBLE_EQ(actual.green, expected.green);
    EXPECT_DOUBLE_EQ(actual.blue, expected.blue);
    EXPECT_DOUBLE_EQ(actual.alpha, expected.alpha);
}

TEST(ColorProviderTest, LevelsGetFractionsOfTheScaleUpToTheDeepestLevel) {
    struct Case {
        int layerCount;
        int level;
        double fraction;
    };
    // Where layerCount is not -1, the rows fit (level + 1) / (layerCount + 1) limited to 0..1:
    // level 0 of 3 gives 1/4, level 7 gives 8/4 and becomes 1, level -5 gives -4/4 and becomes 0.
    // A count of -1 would divide by zero, and its rows expect the full fraction. The INT_MAX rows
    // need the additions done in a wider type than int, where adding one would overflow.
    const Case cases[] = {
        {3, 0, 0.25},
        {3, 1, 0.5},
        {3, 2, 0.75},
        {3, 3, 1.0},
        {3, 7, 1.0},
        {0, 0, 1.0},
        {0, 1, 1.0},
        {0, 50, 1.0},
        {3, -5, 0.0},
        {0, -5, 0.0},
        {3, -1, 0.0},
        {-1, 0, 1.0},
        {-1, -1, 1.0},
        {-3, 2, 0.0},
        {INT_MAX, INT_MAX, 1.0},
        {INT_MAX, INT_MIN, 0.0},
        {INT_MIN, INT_MAX, 0.0},
    };
    ColorProviderImpl provider([] { return ColorMode::light; });
    const RgbColor min = *provider.minLayerColor();
    const RgbColor max = *provider.maxLayerColor();
    // With equal ends every fraction would give the same colour and the table would check nothing.
    ASSERT_NE(min, max);
    for (const Case& c : cases) {
        SCOPED_TRACE("layerCount " + std::to_string(c.layerCount) + ", level " +
                     std::to_string(c.level));
        provider.setLayerCount(c.layerCount);
        expectColor(provider.colorForLayer(c.level), mix(min, max, c.fraction));
    }
}

TEST(ColorProviderTest, InterpolationClampsTheFraction) {
    const RgbColor from{0.0, 0.2, 1.0, 1.0};
    const RgbColor to{1.0, 0.6, 0.0, 0.5};
    struct Case {
        double fraction;
        RgbColor expected;
    };
    // At 0.5 green goes from 0.2 to 0.4 and alpha from 1.0 to 0.75. NAN needs its own treatment
    // because comparisons with it are false, so an ordinary clamp would let it through; it counts
    // as the start of the scale.
    const Case cases[] = {
        {0.5, {0.5, 0.4, 0.5, 0.75}},
        {-0.5, from},
        {NAN, from},
        {-INFINITY, from},
        {1.5, to},
        {INFINITY, to},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        expectColor(interpolated(from, to, c.fraction), c.expected);
    }
}

// Reads the provider from inside the callback, which captures the state observers meet during a
// change and not the one after it. The log is shared by reference, so several observers together
// record their calling order.
struct RecordingObserver final : ColorChangeReacting {
    RecordingObserver(const ColorProviderImpl& observed, std::vector<std::string>& log,
                      std::string observerName)
        : provider(observed)
        , calls(log)
        , name(std::move(observerName)) {}

    void colorsChanged() override {
        calls.push_back(name);
        seenMode = provider.currentColorMode();
        seenMinColor = provider.minLayerColor();
    }

    const ColorProviderImpl& provider;
    std::vector<std::string>& calls;
    std::string name;
    // Both stay empty until the first call, which keeps "never called" apart from any real value.
    std::optional<ColorMode> seenMode;
    std::optional<RgbColor> seenMinColor;
};

TEST(ColorProviderTest, AppearanceChangeReloadsColoursAndTellsObserversInOrder) {
    ColorMode probed = ColorMode::light;
    ColorProviderImpl provider([&probed] { return probed; });
    EXPECT_EQ(provider.currentColorMode(), ColorMode::light);
    EXPECT_EQ(provider.minLayerColor(), namedColor("minLayerColorLight"));
    EXPECT_EQ(provider.maxLayerColor(), namedColor("maxLayerColorLight"));

    std::vector<std::string> calls;
    RecordingObserver first(provider, calls, "first");
    RecordingObserver second(provider, calls, "second");
    RecordingObserver third(provider, calls, "third");
    provider.addColorThemeReacting(first);
    provider.addColorThemeReacting(second);
    provider.addColorThemeReacting(third);

    // The probe still answers light, so this call finds no difference and must stay silent.
    provider.updateAppearance();
    EXPECT_TRUE(calls.empty()) << "no change calls nobody";

    probed = ColorMode::dark;
    provider.updateAppearance();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    for (const RecordingObserver* observer : {&first, &second, &third}) {
        SCOPED_TRACE(observer->name);
        // During the callbacks the colours are already the dark ones, but currentColorMode still
        // gives the previous mode; it turns dark only by the time updateAppearance returns. An
        // observer that needs the new look must therefore read the colours, not the mode.
        EXPECT_EQ(observer->seenMode, ColorMode::light);
        EXPECT_EQ(observer->seenMinColor, namedColor("minLayerColorDark"));
    }
    EXPECT_EQ(provider.currentColorMode(), ColorMode::dark);
    EXPECT_EQ(provider.maxLayerColor(), namedColor("maxLayerColorDark"));

    calls.clear();
    provider.updateAppearance();
    EXPECT_TRUE(calls.empty());
}

// A view registered through a registration removes itself when it is destroyed, so a later
// appearance change calls only the living (under ASan a call to a destroyed one is caught); one
// destroyed by an earlier observer's reaction is not called either.
TEST(ColorProviderTest, DestroyedObserversAreRemoved) {
    // The registration is declared after the observer and so is destroyed first, taking the
    // observer off the list while it still exists.
    struct View {
        View(ColorProviderImpl& provider, std::vector<std::string>& calls, std::string name)
            : observer(provider, calls, std::move(name))
            , registration(provider, observer) {}
        RecordingObserver observer;
        ColorThemeRegistration registration;
    };
    ColorMode probed = ColorMode::light;
    ColorProviderImpl provider([&probed] { return probed; });
    std::vector<std::string> calls;
    auto first = std::make_unique<View>(provider, calls, "first");
    auto second = std::make_unique<View>(provider, calls, "second");
    auto third = std::make_unique<View>(provider, calls, "third");
    EXPECT_EQ(provider.colorThemeReacting().size(), 3u);
    second.reset();
    EXPECT_EQ(provider.colorThemeReacting(),
              (std::vector<ColorChangeReacting*>{&first->observer, &third->observer}));
    probed = ColorMode::dark;
    provider.updateAppearance();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));

    // Destroys another view in the middle of a notification. It holds a reference to the test's
    // own pointer, so the reset really ends that view's life.
    struct Destroying final : ColorChangeReacting {
        void colorsChanged() override { victim.reset(); }
        std::unique_ptr<View>& victim;
        explicit Destroying(std::unique_ptr<View>& doomed)
            : victim(doomed) {}
    } destroying(third);
    // Replaces the whole list, which drops the first view and puts the destroying observer ahead
    // of its victim; in the opposite order the victim would already have been called.
    provider.setColorThemeReacting({&destroying, &third->observer});
    calls.clear();
    probed = ColorMode::light;
    provider.updateAppearance();
    // Nothing is logged: the first view is no longer listed and the third is gone before its turn
    // comes.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(provider.colorThemeReacting(), (std::vector<ColorChangeReacting*>{&destroying}));
    provider.removeColorThemeReacting(destroying);
    // Removing an observer that is no longer listed has no effect.
    provider.removeColorThemeReacting(destroying);
    EXPECT_TRUE(provider.colorThemeReacting().empty());
}

TEST(ColorProviderTest, NamedColoursAreTwoDistinctScales) {
    for (const char* name :
         {"minLayerColorLight", "maxLayerColorLight", "minLayerColorDark", "maxLayerColorDark"}) {
        SCOPED_TRACE(name);
        // Stops here on a missing colour, because the next line dereferences the result.
        ASSERT_TRUE(namedColor(name));
        EXPECT_EQ(namedColor(name)->alpha, 1.0);
    }
    EXPECT_FALSE(namedColor("minLayerColor"));
    EXPECT_FALSE(namedColor(""));
    EXPECT_NE(namedColor("minLayerColorLight"), namedColor("minLayerColorDark"));
    // The dark scale is darker than the light one at both ends.
    for (const char* end : {"min", "max"}) {
        SCOPED_TRACE(end);
        EXPECT_LT(toQColor(*namedColor(std::string(end) + "LayerColorDark")).lightnessF(),
                  toQColor(*namedColor(std::string(end) + "LayerColorLight")).lightnessF());
    }
}

// The relative luminance of an sRGB colour (WCAG 2).
double luminance(const RgbColor& color) {
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

// Labels are black: on every layer fill they are drawn on, at any depth of graph, in both
// appearances, they reach the contrast of readable text (4.5:1).
TEST(ColorProviderTest, BlackLabelsAreReadableOnEveryLayerFill) {
    for (const ColorMode mode : {ColorMode::light, ColorMode::dark}) {
        ColorProviderImpl provider([mode] { return mode; });
        // Deeper graphs start closer to the dark end of the scale: level 1 of 12 lies at 2/13,
        // while level 1 of 1 lies at the full fraction.
        for (int layers = 1; layers <= 12; ++layers) {
            provider.setLayerCount(layers);
            for (int level = 1; level <= layers; ++level) {
                SCOPED_TRACE(std::string(mode == ColorMode::dark ? "dark" : "light") + ", level " +
                             std::to_string(level) + " of " + std::to_string(layers));
                const double black = 0.0;
                // Against black the ratio is (L + 0.05) / 0.05, so 4.5 requires a fill luminance
                // of at least 0.175.
                const double ratio =
                    (luminance(provider.colorForLayer(level)) + 0.05) / (black + 0.05);
                EXPECT_GE(ratio, 4.5);
            }
        }
    }
}

TEST(ColorProviderDeathTest, MissingNamedColoursStopTheProgram) {
    // The threadsafe style runs the dying statement in a freshly started test process instead of a
    // plain fork, which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The second argument replaces the colour lookup with one that finds nothing. Construction and
    // minLayerColor tolerate that; only a caller that needs a colour ends the program.
    ColorProviderImpl provider([] { return ColorMode::light; },
                               [](std::string_view) { return std::optional<RgbColor>(); });
    EXPECT_FALSE(provider.minLayerColor());
    EXPECT_DEATH(provider.colorForLayer(1), "No color for minimal layer or maximal layer defined.");
    EXPECT_DEATH(requiredMinLayerColor(provider), "No color for minimal layer defined.");
}

TEST(AppearanceTest, DarkModeIsAWindowColourBelowHalfLightness) {
    struct Case {
        QColor window;
        bool dark;
    };
    // The two greys straddle the limit: 0x7F is 127/255, about 0.498, and counts as dark, while
    // 0x80 is 128/255, about 0.502, and does not.
    const Case cases[] = {{Qt::black, true},
                          {QColor(0x7F, 0x7F, 0x7F), true},
                          {QColor(0x80, 0x80, 0x80), false},
                          {Qt::white, false},
                          {QColor(0x2B, 0x2D, 0x30), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.name().toStdString());
        QPalette palette;
        palette.setColor(QPalette::Window, c.window);
        EXPECT_EQ(isDarkMode(palette), c.dark);
    }
}

TEST(AppearanceTest, DarkAppearanceIsFusionWithADarkPaletteThatTheProviderSees) {
    auto& application = *qApp;
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette previous = QApplication::palette();
    applyDarkAppearance(application);
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    EXPECT_EQ(applicationColorMode(), ColorMode::dark);
    QWidget widget;
    EXPECT_TRUE(isDarkMode(widget));
    // Built without a probe, so its mode has to come from the application itself.
    ColorProviderImpl provider;
    EXPECT_EQ(provider.currentColorMode(), ColorMode::dark);
    EXPECT_EQ(provider.minLayerColor(), namedColor("minLayerColorDark"));
    QApplication::setPalette(previous);
}

TEST(QtColorTest, ComponentsOutsideTheUnitRangeAreClamped) {
    // 2.0 is cut to 1, -1.0 is raised to 0 and NAN becomes 0, while the alpha of 0.5 is already in
    // range.
    EXPECT_EQ(toQColor({2.0, -1.0, NAN, 0.5}), QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.5f));
    // Eight-bit components must survive the trip through doubles: 0x1d becomes 29/255 and returns
    // as 29.
    EXPECT_EQ(toQColor(fromQColor(QColor(0x1d, 0x32, 0x40))), QColor(0x1d, 0x32, 0x40));
}

} // namespace
} // namespace pelidor
