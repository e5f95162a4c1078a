/*
 * Converts records to and from ordered JSON by walking the table each record type returns from
 * fields(), so one table drives both directions. encodeReport and decodeReport are the entry
 * points; encodeRecord and encodeValue, like decodeRecord and decodeValue, call each other to
 * descend into nested records. Errors are thrown as JsonError with the dotted path of the member
 * concerned and turned into a Result at the entry points.
 */
#pragma once

#include <ordalis/support/DecodeGuard.h>
#include <ordalis/support/JsonCoding.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

namespace quenmarkapi {

/// One member of a report record: its JSON key and where the record keeps it. A record lists its
/// members once, in the order they are written, as `static constexpr auto fields()`.
template <typename Record, typename Member> struct Field {
    const char* key;
    Member Record::*member;
};

// Deduces both types from the member pointer, so a table entry needs only key and pointer; the
// key's characters are not copied and must outlive the table, as string literals do.
template <typename Record, typename Member>
constexpr Field<Record, Member> field(const char* key, Member Record::*member) {
    return {key, member};
}

template <typename T>
concept FieldRecord = requires {
    T::fields();
};

/// A closed set of texts stored as one JSON string: `toRawValue()` and `fromRawValue()`.
template <typename T>
concept RawValueType = requires(const T& value, const std::string& text) {
    { value.toRawValue() } -> std::convertible_to<std::string>;
    // Only callability is checked here; decodeValue also needs a result it can test and
    // dereference, such as a std::optional.
    T::fromRawValue(text);
};

namespace detail {

// At the top level the path is empty and the key stands alone; below it, "metricsPhaseMetric" and
// "duration" give "metricsPhaseMetric.duration".
inline std::string joinPath(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

[[noreturn]] inline void fail(ordalis::JsonError::Kind kind, const std::string& path,
                              std::string message) {
    throw ordalis::JsonError{kind, path, std::move(message)};
}

// Declared ahead because encodeRecord calls it for types such as double, for which
// argument-dependent lookup could not find a later definition.
template <typename T> nlohmann::ordered_json encodeValue(const T& value, const std::string& path);

template <FieldRecord Record>
nlohmann::ordered_json encodeRecord(const Record& record, const std::string& path) {
    auto object = nlohmann::ordered_json::object();
    // The comma fold runs left to right and ordered_json keeps insertion order, so the table order
    // becomes the output order.
    std::apply(
        [&](const auto&... fields) {
            ((object[fields.key] =
                  encodeValue(record.*(fields.member), joinPath(path, fields.key))),
             ...);
        },
        Record::fields());
    return object;
}

template <typename T> nlohmann::ordered_json encodeValue(const T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, double>) {
        // Called for its check alone: it throws on NaN or infinity, which nlohmann would otherwise
        // write as null.
        ordalis::encodeNumber(value, path);
        return nlohmann::ordered_json(value);
    } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::string>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (RawValueType<T>) {
        return nlohmann::ordered_json(value.toRawValue());
    } else {
        // Other types, such as int or float, stop the build here.
        static_assert(FieldRecord<T>, "a report member is a number, a text or a record");
        return encodeRecord(value, path);
    }
}

template <typename T> T decodeValue(const nlohmann::ordered_json& json, const std::string& path);

template <FieldRecord Record>
Record decodeRecord(const nlohmann::ordered_json& json, const std::string& path) {
    using Kind = ordalis::JsonError::Kind;
    if (!json.is_object())
        fail(Kind::typeMismatch, path, "expected an object");
    // Needs a default constructor; if a member fails, the exception discards this partly filled
    // record.
    Record record{};
    std::apply(
        [&](const auto&... fields) {
            auto readOne = [&](const auto& field) {
                const std::string memberPath = joinPath(path, field.key);
                auto found = json.find(field.key);
                if (found == json.end())
                    fail(Kind::keyNotFound, memberPath, "");
                // Checked before the type so that null is told apart from a wrong type.
                if (found->is_null())
                    fail(Kind::valueNotFound, memberPath, "");
                using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
                record.*(field.member) = decodeValue<Member>(*found, memberPath);
            };
            (readOne(fields), ...);
        },
        Record::fields());
    return record;
}

template <typename T> T decodeValue(const nlohmann::ordered_json& json, const std::string& path) {
    using Kind = ordalis::JsonError::Kind;
    if constexpr (std::is_same_v<T, double>) {
        // Integers pass too, so a duration of 2 reads as 2.0.
        if (!json.is_number())
            fail(Kind::typeMismatch, path, "expected a number");
        return json.get<double>();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (json.is_number_integer())
            return json.get<std::int64_t>();
        if (json.is_number_unsigned())
            fail(Kind::dataCorrupted, path, "number out of range");
        // Fractions and also 3.0 end here, because the parser stores both as floating point.
        fail(Kind::typeMismatch, path, "expected a whole number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string())
            fail(Kind::typeMismatch, path, "expected a text");
        return json.get<std::string>();
    } else if constexpr (RawValueType<T>) {
        if (!json.is_string())
            fail(Kind::typeMismatch, path, "expected a text");
        auto value = T::fromRawValue(json.get<std::string>());
        if (!value)
            fail(Kind::dataCorrupted, path, "unknown value \"" + json.get<std::string>() + "\"");
        return *value;
    } else {
        return decodeRecord<T>(json, path);
    }
}

} // namespace detail

/// The record as an ordered JSON object, members in table order; a non-finite number fails.
template <FieldRecord Record>
ordalis::Result<nlohmann::ordered_json, ordalis::JsonError> encodeReport(const Record& record) {
    try {
        return detail::encodeRecord(record, std::string());
    } catch (const ordalis::JsonError& error) {
        return error;
    }
}

/// Reads a record strictly: every member present, not null and of its type; other keys ignored.
template <FieldRecord Record>
ordalis::Result<Record, ordalis::JsonError> decodeReport(const nlohmann::ordered_json& json) {
    return ordalis::guardedDecode(
        [&]() -> ordalis::Result<Record, ordalis::JsonError> {
            // Caught inside the guard so the kind and member path survive; the fault handler below
            // reports dataCorrupted with an empty path.
            try {
                return detail::decodeRecord<Record>(json, std::string());
            } catch (const ordalis::JsonError& error) {
                return error;
            }
        },
        [](ordalis::DecodeFault,
           std::string_view what) -> ordalis::Result<Record, ordalis::JsonError> {
            return ordalis::JsonError{ordalis::JsonError::Kind::dataCorrupted, "",
                                      std::string(what)};
        });
}

} // namespace quenmarkapi
