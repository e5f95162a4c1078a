#pragma once

namespace pelidor {

/// How a tag came to be, for `Tag`'s constructor: `TagOptions::user()` for a tag the user made,
/// `TagOptions::frameworkCompanion()` for the hidden tag that goes with a framework.
struct TagOptions {
    /// False for a framework's companion tag.
    bool isEditable = true;
    /// True for a framework's companion tag.
    bool createdByFramework = false;

    static constexpr TagOptions user() { return {}; }
    static constexpr TagOptions frameworkCompanion() { return {false, true}; }

    bool operator==(const TagOptions&) const = default;
};

} // namespace pelidor
