#include "content/ContentJsonCoding.h"

#include "content/ActionTypeFields.h"

#include <array>
#include <cmath>

namespace pelidor::contentjson {

using ordalis::JsonDecoder;
using ordalis::JsonError;

namespace {

std::string childPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::vector<std::string> decodeStrings(const JsonDecoder& decoder) {
    std::vector<std::string> strings;
    for (const auto& item : decoder.array())
        strings.push_back(item.string());
    return strings;
}

// One encoder and one decoder per payload value type.

nlohmann::json encodeValue(const std::string& value, const std::string&) {
    return value;
}

nlohmann::json encodeValue(std::int64_t value, const std::string&) {
    return value;
}

nlohmann::json encodeValue(const NodeIdentifier& value, const std::string&) {
    return value.toJson();
}

nlohmann::json encodeValue(const QPointF& value, const std::string& path) {
    if (!std::isfinite(value.x()) || !std::isfinite(value.y()))
        return ordalis::encodeNumber(std::isfinite(value.x()) ? value.y() : value.x(), path);
    return nlohmann::json::array({value.x(), value.y()});
}

template <typename T>
nlohmann::json encodeValue(const std::vector<T>& values, const std::string& path) {
    nlohmann::json array = nlohmann::json::array();
    for (const T& value : values)
        array.push_back(encodeValue(value, path));
    return array;
}

void decodeValue(const JsonDecoder& decoder, std::string& value) {
    value = decoder.string();
}

void decodeValue(const JsonDecoder& decoder, std::int64_t& value) {
    value = decoder.integer();
}

void decodeValue(const JsonDecoder& decoder, NodeIdentifier& value) {
    value = valueOrThrow(NodeIdentifier::fromJson(decoder.json(), decoder.path()));
}

// [x, y]; further elements are ignored.
void decodeValue(const JsonDecoder& decoder, QPointF& value) {
    const auto items = decoder.array();
    if (items.size() < 2)
        decoder.fail(JsonError::Kind::dataCorrupted, "expected two numbers");
    value = QPointF(items[0].number(), items[1].number());
}

template <typename T> void decodeValue(const JsonDecoder& decoder, std::vector<T>& values) {
    for (const auto& item : decoder.array())
        decodeValue(item, values.emplace_back());
}

template <typename Payload> Payload decodePayload(const JsonDecoder& decoder, std::int64_t index) {
    Payload payload{};
    std::size_t position = 0;
    std::apply(
        [&](auto&... field) {
            // Positions in order: the first absent or null one is the error.
            (([&] {
                 const auto value = decoder.optionalField(actionfields::keys[position++]);
                 if (!value)
                     throw ActionType::CodingError::missingValue(index).jsonError(decoder.path());
                 decodeValue(*value, field);
             }()),
             ...);
        },
        actionfields::fields(payload));
    return payload;
}

using PayloadDecoder = ActionType (*)(const JsonDecoder&, std::int64_t);

template <std::size_t... I>
constexpr std::array<PayloadDecoder, sizeof...(I)> payloadDecoders(std::index_sequence<I...>) {
    return {[](const JsonDecoder& decoder, std::int64_t index) -> ActionType {
        return decodePayload<std::variant_alternative_t<I, ActionType::Value>>(decoder, index);
    }...};
}

constexpr auto decoders = payloadDecoders(std::make_index_sequence<ActionType::caseCount>{});

} // namespace

nlohmann::json encodeActionType(const ActionType& type, const std::string& path) {
    nlohmann::json object = nlohmann::json::object();
    object[actionfields::rawValueKey] = type.rawValue();
    std::visit(
        [&](const auto& payload) {
            std::size_t position = 0;
            std::apply(
                [&](const auto&... field) {
                    ((object[actionfields::keys[position]] =
                          encodeValue(field, childPath(path, actionfields::keys[position])),
                      ++position),
                     ...);
                },
                actionfields::fields(payload));
        },
        type.value);
    return object;
}

ActionType decodeActionType(const JsonDecoder& decoder) {
    decoder.requireObject();
    const std::int64_t index = decoder.field(actionfields::rawValueKey).integer();
    if (index < 0 || index >= static_cast<std::int64_t>(ActionType::caseCount))
        throw ActionType::CodingError::unknownValue(index).jsonError(decoder.path());
    return decoders[static_cast<std::size_t>(index)](decoder, index);
}

nlohmann::json encodeAction(const ActionModel& action, const std::string& path) {
    nlohmann::json object = nlohmann::json::object();
    object["type"] = encodeActionType(action.type, childPath(path, "type"));
    const double seconds = action.date.secondsSinceReferenceDate;
    object["date"] = std::isfinite(seconds)
                         ? nlohmann::json(seconds)
                         : ordalis::encodeNumber(seconds, childPath(path, "date"));
    object["isUndone"] = action.isUndone;
    return object;
}

ActionModelPtr decodeAction(const JsonDecoder& decoder) {
    decoder.requireObject();
    ActionType type = decodeActionType(decoder.field("type"));
    const double seconds = decoder.field("date").number();
    const bool isUndone = decoder.field("isUndone").boolean();
    return std::make_shared<ActionModel>(std::move(type), Date{seconds}, isUndone);
}

nlohmann::json encodeTag(const Tag& tag) {
    nlohmann::json object = nlohmann::json::object();
    object["title"] = tag.title;
    object["isVisible"] = tag.isVisible;
    object["isOpen"] = tag.isOpen;
    object["taggedElements"] = tag.taggedElements;
    object["isEditable"] = tag.isEditable;
    object["createdByFramework"] = tag.createdByFramework;
    return object;
}

TagPtr decodeTag(const JsonDecoder& decoder) {
    decoder.requireObject();
    std::string title = decoder.field("title").string();
    const bool isVisible = decoder.field("isVisible").boolean();
    const bool isOpen = decoder.field("isOpen").boolean();
    std::vector<std::string> elements = decodeStrings(decoder.field("taggedElements"));
    const bool isEditable = decoder.field("isEditable").boolean();
    const bool createdByFramework = decoder.field("createdByFramework").boolean();
    auto tag = std::make_shared<Tag>(std::move(title), isEditable, createdByFramework);
    tag->isVisible = isVisible;
    tag->isOpen = isOpen;
    tag->taggedElements = std::move(elements);
    return tag;
}

nlohmann::json encodeFramework(const Framework& framework) {
    nlohmann::json object = nlohmann::json::object();
    object["name"] = framework.name;
    object["entityNames"] = framework.entityNames;
    object["isOpen"] = framework.isOpen;
    return object;
}

FrameworkPtr decodeFramework(const JsonDecoder& decoder) {
    decoder.requireObject();
    auto framework = std::make_shared<Framework>(decoder.field("name").string());
    framework->entityNames = decodeStrings(decoder.field("entityNames"));
    framework->isOpen = decoder.field("isOpen").boolean();
    return framework;
}

} // namespace pelidor::contentjson
