/*
 * Codes actions, tags, frameworks and action payloads as JSON, driven by field tables instead of
 * code written out per type. A record's table pairs keys with member pointers; encodeFields and
 * decodeFields walk it, and the member's type selects the encodeValue or decodeValue overload. An
 * action type is stored as its case number plus its payload's fields under positional keys, and
 * that number later picks the decoder that rebuilds the payload. Lists and nested action types
 * lead back into the same overloads. Errors are thrown as JsonError with the path of the value.
 */
#include "content/ContentJsonCoding.h"

#include "content/ActionTypeFields.h"
#include "content/RecordFields.h"

#include <array>
#include <cmath>

namespace pelidor::contentjson {

using ordalis::JsonDecoder;
using ordalis::JsonError;

namespace {

// Leaves out the dot at the top: "" and "title" give "title", while "history[2]" and "type" give
// "history[2].type".
std::string childPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// One encoder and one decoder per payload value type.

nlohmann::json encodeValue(const std::string& value, const std::string&) {
    // The path goes unused in overloads that raise no error of their own; they take it so that
    // encodeFields and encodeActionType can call any overload in the same way.
    return value;
}

nlohmann::json encodeValue(std::int64_t value, const std::string&) {
    return value;
}

nlohmann::json encodeValue(const NodeIdentifier& value, const std::string&) {
    return value.toJson();
}

nlohmann::json encodeValue(bool value, const std::string&) {
    return value;
}

nlohmann::json encodeValue(const Date& value, const std::string& path) {
    // JSON has no form for NaN or infinity, so the number goes through the checked encoder, which
    // gets the path for its error.
    return ordalis::encodeNumber(value.secondsSinceReferenceDate, path);
}

// A move's offset: within the drawable range, as the graph's positions are.
nlohmann::json encodeValue(const QPointF& value, const std::string& path) {
    // Each coordinate is checked under its index in the written array, so a bad y is reported at
    // the path followed by "[1]". The message tells a non-finite number from a finite one that is
    // out of range.
    const double coordinates[] = {value.x(), value.y()};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!isDrawable(coordinates[i]))
            throw JsonError{JsonError::Kind::invalidValue, path + "[" + std::to_string(i) + "]",
                            std::isfinite(coordinates[i]) ? graphjson::outsideDrawableRange
                                                          : "number is not finite"};
    }
    return nlohmann::json::array({value.x(), value.y()});
}

nlohmann::json encodeValue(const ActionType& value, const std::string& path) {
    return encodeActionType(value, path);
}

// Elements are encoded under the list's own path, without an index. Overloads for types such as
// std::string must be declared above this template: argument-dependent lookup does not search this
// namespace for them.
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

void decodeValue(const JsonDecoder& decoder, bool& value) {
    value = decoder.boolean();
}

void decodeValue(const JsonDecoder& decoder, Date& value) {
    value = Date{decoder.number()};
}

void decodeValue(const JsonDecoder& decoder, NodeIdentifier& value) {
    value = valueOrThrow(NodeIdentifier::fromJson(decoder.json(), decoder.path()));
}

// [x, y]; further elements are ignored.
void decodeValue(const JsonDecoder& decoder, QPointF& value) {
    const auto items = decoder.array();
    // This check has to come before items[1] is read. An array [3, 4, 5] passes and gives the
    // point (3, 4).
    if (items.size() < 2)
        decoder.fail(JsonError::Kind::dataCorrupted, "expected two numbers");
    value = QPointF(graphjson::decodeDrawable(items[0]), graphjson::decodeDrawable(items[1]));
}

// Entries are appended to what the list already holds, so the target must start empty. Each one is
// default-constructed in place and then filled through the reference.
template <typename T> void decodeValue(const JsonDecoder& decoder, std::vector<T>& values) {
    for (const auto& item : decoder.array())
        decodeValue(item, values.emplace_back());
}

void decodeValue(const JsonDecoder& decoder, ActionType& value) {
    value = decodeActionType(decoder);
}

// The records' field tables are walked by these two.

template <typename Record, typename... T>
nlohmann::json encodeFields(const Record& record, const std::tuple<Field<Record, T>...>& table,
                            const std::string& path) {
    // The comma fold runs from left to right, so with several bad fields the first in table order
    // is the one reported. A member type without an encodeValue overload does not compile.
    nlohmann::json object = nlohmann::json::object();
    std::apply(
        [&](const auto&... field) {
            ((object[std::string(field.key)] =
                  encodeValue(record.*(field.member), childPath(path, field.key))),
             ...);
        },
        table);
    return object;
}

// Every key is required; the first missing or wrong one, in table order, is the error.
template <typename Record, typename... T>
void decodeFields(const JsonDecoder& decoder, Record& record,
                  const std::tuple<Field<Record, T>...>& table) {
    // The record is filled in place, so a throw leaves it partly read. The callers here pass a
    // newly made object that is dropped in that case.
    decoder.requireObject();
    std::apply(
        [&](const auto&... field) {
            (decodeValue(decoder.field(field.key), record.*(field.member)), ...);
        },
        table);
}

// Starts from a value-initialised payload and decodes into its members through the references that
// fields() yields. The fold keeps key positions in step with the members: the first reads keys[0],
// the second keys[1]. A payload without fields reads no keys. A missing value is reported at the
// action type's path, together with its case number.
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

// A caseCount above the number of alternatives fails to compile, because variant_alternative_t
// rejects the index.
constexpr auto decoders = payloadDecoders(std::make_index_sequence<ActionType::caseCount>{});

} // namespace

nlohmann::json encodeActionType(const ActionType& type, const std::string& path) {
    nlohmann::json object = nlohmann::json::object();
    object[actionfields::rawValueKey] = type.rawValue();
    std::visit(
        [&](const auto& payload) {
            // Raised only after a field's whole assignment, so its key and its error path use the
            // same index. The order of members in fields() thus fixes which key holds which value.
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
    // The number comes from the document and is about to index an array, so it is checked first:
    // with n cases, 0 to n - 1 pass, while -1 and n are errors.
    if (index < 0 || index >= static_cast<std::int64_t>(ActionType::caseCount))
        throw ActionType::CodingError::unknownValue(index).jsonError(decoder.path());
    return decoders[static_cast<std::size_t>(index)](decoder, index);
}

// The field tables of the stored records, in the order their keys are written.

constexpr auto actionFields =
    std::tuple{Field<ActionModel, ActionType>{"type", &ActionModel::type},
               Field<ActionModel, Date>{"date", &ActionModel::date},
               Field<ActionModel, bool>{"isUndone", &ActionModel::isUndone}};

// The key texts are independent of the member names: renaming a member leaves documents readable,
// but changing a key or adding a row makes existing ones fail, as reading requires each key.
constexpr auto tagFields =
    std::tuple{Field<Tag, std::string>{"title", &Tag::title},
               Field<Tag, bool>{"isVisible", &Tag::isVisible},
               Field<Tag, bool>{"isOpen", &Tag::isOpen},
               Field<Tag, std::vector<std::string>>{"taggedElements", &Tag::taggedElements},
               Field<Tag, bool>{"isEditable", &Tag::isEditable},
               Field<Tag, bool>{"createdByFramework", &Tag::createdByFramework}};

// The entity names keep their order in the JSON array, which matters because equality of
// frameworks compares them in order.
constexpr auto frameworkFields =
    std::tuple{Field<Framework, std::string>{"name", &Framework::name},
               Field<Framework, std::vector<std::string>>{"entityNames", &Framework::entityNames},
               Field<Framework, bool>{"isOpen", &Framework::isOpen}};

// The path is the action's place in the history, so a date that cannot be written is named like
// "history[2].date".
nlohmann::json encodeAction(const ActionModel& action, const std::string& path) {
    return encodeFields(action, actionFields, path);
}

ActionModelPtr decodeAction(const JsonDecoder& decoder) {
    // Both arguments are fill-ins; "type" and "date" are required keys, so a successful read
    // replaces them.
    auto action = std::make_shared<ActionModel>(ActionType::Selected{}, Date{});
    decodeFields(decoder, *action, actionFields);
    return action;
}

nlohmann::json encodeTag(const Tag& tag) {
    // The empty path is enough because a tag's fields are texts, flags and a list of texts, whose
    // encoders raise no error that would need it.
    return encodeFields(tag, tagFields, {});
}

TagPtr decodeTag(const JsonDecoder& decoder) {
    auto tag = std::make_shared<Tag>(std::string());
    decodeFields(decoder, *tag, tagFields);
    return tag;
}

nlohmann::json encodeFramework(const Framework& framework) {
    return encodeFields(framework, frameworkFields, {});
}

FrameworkPtr decodeFramework(const JsonDecoder& decoder) {
    auto framework = std::make_shared<Framework>(std::string());
    decodeFields(decoder, *framework, frameworkFields);
    return framework;
}

} // namespace pelidor::contentjson
