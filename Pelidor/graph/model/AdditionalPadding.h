#pragma once

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace pelidor {

class NodeViewModel;

/// Extra room on one side of a container node, caused by the position of one of its sub-nodes
/// (the trigger). Shared by reference: a node holds it through `std::shared_ptr`.
class AdditionalPadding final {
public:
    enum class PaddingSide { left, right, top, bottom };

    /// Triggers whose own paddings nest deeper than this are refused on reading and writing.
    static constexpr std::size_t maxTriggerDepth = 64;

    AdditionalPadding(double padding, std::shared_ptr<NodeViewModel> trigger, PaddingSide side);

    /// The extra room in points.
    double padding = 0.0;
    /// The sub-node whose position caused the padding; while the program runs, that very node
    /// object of the tree. Never null.
    std::shared_ptr<NodeViewModel> trigger;
    PaddingSide side = PaddingSide::left;

    /// {"padding", "trigger" (a whole node), "side"}. Fails on a non-finite number or when
    /// triggers nest deeper than `maxTriggerDepth`.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    /// Reads the form above; the trigger read is a node object of its own, with no sub-nodes and
    /// no parent link.
    static ordalis::Result<std::shared_ptr<AdditionalPadding>, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});

    /// `padding` equal, triggers equal by node equality (field-wise, not identity), same side.
    friend bool operator==(const AdditionalPadding& a, const AdditionalPadding& b);
};

/// "left", "right", "top" or "bottom".
std::string_view rawValue(AdditionalPadding::PaddingSide side);

/// The side whose raw value is `text`, or nothing.
std::optional<AdditionalPadding::PaddingSide> paddingSideFromRawValue(std::string_view text);

} // namespace pelidor
