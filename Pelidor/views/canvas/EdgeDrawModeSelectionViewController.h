#pragma once

#include "views/canvas/EdgeDrawModeOptions.h"

#include "support/CurrentValueSubject.h"

#include <QWidget>

#include <array>

class QLabel;
class QVariantAnimation;

namespace pelidor {

/// The edge filter selector in the canvas's lower left corner: four stacked rounded slots; the
/// front one (the fourth) shows the current choice and unfolds the other three upwards when
/// clicked, a click on one of those chooses it and folds the list. Every choice is published on
/// `selectedEdgeDrawOption`. The widget is as tall as the unfolded list; only the slots take
/// clicks (its mask). Main thread.
class EdgeDrawModeSelectionViewController final : public QWidget {
public:
    static constexpr int slotCount = 4;
    static constexpr double cornerRadius = 8.0;
    /// The bottom offsets of slots 1 to 3 from the selector's bottom, folded and unfolded.
    static constexpr std::array<double, 3> foldedOffsets{8.0, 8.0, 8.0};
    static constexpr std::array<double, 3> unfoldedOffsets{120.0, 82.0, 44.0};
    static constexpr int unfoldMilliseconds = 100;
    static constexpr int foldMilliseconds = 250;
    static constexpr int slotWidth = 160;
    static constexpr int slotHeight = 30;

    explicit EdgeDrawModeSelectionViewController(QWidget* parent = nullptr);
    ~EdgeDrawModeSelectionViewController() override;

    /// The current choice: a subscriber hears it at once, then every choice.
    CurrentValueSubject<EdgeDrawModeOptions>& selectedEdgeDrawOption() {
        return m_selectedEdgeDrawOption;
    }
    /// Publishes `option`, then puts it last among the options (the front slot) and retitles
    /// the slots.
    void select(EdgeDrawModeOptions option);
    /// A click on slot `index` (0 to 3, the fourth in front).
    void slotClicked(int index);

    bool optionsExpanded() const { return m_optionsExpanded; }
    /// What the slots show, the fourth the current choice.
    const std::array<EdgeDrawModeOptions, slotCount>& options() const { return m_options; }
    QLabel& optionLabel(int index) const { return *m_labels.at(static_cast<std::size_t>(index)); }
    QWidget& optionButton(int index) const {
        return *m_buttons.at(static_cast<std::size_t>(index));
    }
    /// Where slots 1 to 3 are headed (the running animation's end).
    const std::array<double, 3>& targetOffsets() const { return m_targetOffsets; }
    /// The animation that moves the slots; its duration is that of the last fold or unfold.
    const QVariantAnimation& animation() const { return *m_animation; }

private:
    void setUpAppearance();
    void updateOptionTexts();
    void animateTo(const std::array<double, 3>& offsets, int milliseconds);
    void placeSlots(double progress);

    bool m_optionsExpanded = false;
    std::array<EdgeDrawModeOptions, slotCount> m_options{
        EdgeDrawModeOptions::all, EdgeDrawModeOptions::connecting, EdgeDrawModeOptions::incoming,
        EdgeDrawModeOptions::outgoing};
    CurrentValueSubject<EdgeDrawModeOptions> m_selectedEdgeDrawOption{EdgeDrawModeOptions::all};
    std::array<QWidget*, slotCount> m_buttons{};
    std::array<QLabel*, slotCount> m_labels{};
    std::array<double, 3> m_startOffsets = foldedOffsets;
    std::array<double, 3> m_currentOffsets = foldedOffsets;
    std::array<double, 3> m_targetOffsets = foldedOffsets;
    QVariantAnimation* m_animation;
};

} // namespace pelidor
