/*
 * Passes the JSON encoding and decoding of a padding to the `graphjson` functions, and itself
 * implements equality and the mapping between sides and their text, both directions of which read
 * one table.
 */
#include "graph/model/AdditionalPadding.h"

#include "graph/model/GraphJsonCoding.h"
#include "graph/model/NodeViewModel.h"

#include <ordalis/support/RawValueTable.h>

#include <utility>

namespace pelidor {

namespace {

using Side = AdditionalPadding::PaddingSide;

// A new side needs a row here and a higher count than 4 in the type.
constexpr ordalis::RawValueTable<Side, 4> rawValues{{{
    {Side::left, "left"},
    {Side::right, "right"},
    {Side::top, "top"},
    {Side::bottom, "bottom"},
}}};

} // namespace

// The trigger is shared, not copied: moving the pointer in keeps the padding on the caller's node
// object.
AdditionalPadding::AdditionalPadding(double padding_, std::shared_ptr<NodeViewModel> trigger_,
                                     PaddingSide side_)
    : padding(padding_)
    , trigger(std::move(trigger_))
    , side(side_) {}

ordalis::Result<nlohmann::json, ordalis::JsonError> AdditionalPadding::toJson() const {
    return graphjson::catchingEncode([this] { return graphjson::encodePadding(*this, "", 1); });
}

ordalis::Result<std::shared_ptr<AdditionalPadding>, ordalis::JsonError>
AdditionalPadding::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, [](const ordalis::JsonDecoder& decoder) {
        return graphjson::decodePadding(decoder, 1);
    });
}

bool operator==(const AdditionalPadding& a, const AdditionalPadding& b) {
    // Exact comparison: 0.0 equals -0.0, but a NaN padding makes an object unequal even to itself.
    if (a.padding != b.padding)
        return false;
    // Two null triggers count as equal and one null as different, so the nodes are dereferenced
    // only when both exist.
    if (!a.trigger || !b.trigger) {
        if (a.trigger || b.trigger)
            return false;
    } else if (!(*a.trigger == *b.trigger)) {
        return false;
    }
    return a.side == b.side;
}

std::string_view rawValue(AdditionalPadding::PaddingSide side) {
    return rawValues.rawValue(side);
}

std::optional<AdditionalPadding::PaddingSide> paddingSideFromRawValue(std::string_view text) {
    return rawValues.value(text);
}

} // namespace pelidor
