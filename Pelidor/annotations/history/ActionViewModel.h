#pragma once

#include "annotations/history/StyledText.h"

#include "support/RgbColor.h"

#include <string>

namespace pelidor {

/// One card of the history panel. A value record.
struct ActionViewModel {
    /// 0.6 for an undone or stored entry, otherwise 1.
    double alphaValue = 1.0;
    /// The badge: the kind of action; never struck through.
    std::string typeString;
    RgbColor typeTextColor;
    RgbColor typeBackgroundColor;
    /// Struck through while the action is undone, like `description` and `dateString`.
    StyledText title;
    StyledText description;
    StyledText dateString;

    friend bool operator==(const ActionViewModel&, const ActionViewModel&) = default;
};

} // namespace pelidor
