#pragma once

#include <ordalis/support/DecodeGuard.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ordalis {

/// Header-only helpers for the JSON forms of records. Decoding code walks a `JsonDecoder` and
/// throws `JsonError` on the first fault; `decodeJson`/`encodeJson` are the only entry points and
/// turn that into a `Result`, so no exception (ours or the JSON library's) leaves them. Inline on
/// purpose: each library throws and catches within itself.

/// Documents nested deeper than this are refused before they are built.
inline constexpr std::size_t maxJsonDepth = 256;

/// A read-only cursor on one JSON value and the path that led to it.
class JsonDecoder {
public:
    JsonDecoder(const nlohmann::json& value, std::string path)
        : m_value(&value)
        , m_path(std::move(path)) {}

    const nlohmann::json& json() const { return *m_value; }
    const std::string& path() const { return m_path; }
    bool isNull() const { return m_value->is_null(); }

    [[noreturn]] void fail(JsonError::Kind kind, std::string message) const {
        throw JsonError{kind, m_path, std::move(message)};
    }

    void requireObject() const {
        if (!m_value->is_object())
            fail(JsonError::Kind::typeMismatch, "expected an object");
    }

    bool contains(std::string_view key) const {
        return m_value->is_object() && m_value->find(key) != m_value->end();
    }

    /// The value under `key`; a missing key is `keyNotFound`, null is `valueNotFound`.
    JsonDecoder field(std::string_view key) const {
        requireObject();
        auto it = m_value->find(key);
        if (it == m_value->end())
            fail(JsonError::Kind::keyNotFound, "no key \"" + std::string(key) + "\"");
        JsonDecoder child(*it, childPath(key));
        if (child.isNull())
            child.fail(JsonError::Kind::valueNotFound, "null where a value is required");
        return child;
    }

    /// The value under `key`, or nothing when the key is missing or null.
    std::optional<JsonDecoder> optionalField(std::string_view key) const {
        requireObject();
        auto it = m_value->find(key);
        if (it == m_value->end() || it->is_null())
            return std::nullopt;
        return JsonDecoder(*it, childPath(key));
    }

    std::string string() const {
        if (!m_value->is_string())
            fail(JsonError::Kind::typeMismatch, "expected a string");
        return m_value->get<std::string>();
    }

    bool boolean() const {
        if (!m_value->is_boolean())
            fail(JsonError::Kind::typeMismatch, "expected a boolean");
        return m_value->get<bool>();
    }

    /// A finite number.
    double number() const {
        if (!m_value->is_number())
            fail(JsonError::Kind::typeMismatch, "expected a number");
        const double value = m_value->get<double>();
        if (!std::isfinite(value))
            fail(JsonError::Kind::dataCorrupted, "number is not finite");
        return value;
    }

    /// A whole number within `std::int64_t`.
    std::int64_t integer() const {
        if (m_value->is_number_integer()) {
            if (m_value->is_number_unsigned() &&
                m_value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
                fail(JsonError::Kind::dataCorrupted, "integer out of range");
            return m_value->get<std::int64_t>();
        }
        if (m_value->is_number_float()) {
            const double value = m_value->get<double>();
            if (std::isfinite(value) && std::floor(value) == value && value >= -9.2e18 &&
                value <= 9.2e18)
                return static_cast<std::int64_t>(value);
        }
        fail(JsonError::Kind::typeMismatch, "expected an integer");
    }

    /// A whole number within `int`.
    int int32() const {
        const std::int64_t value = integer();
        if (value < INT32_MIN || value > INT32_MAX)
            fail(JsonError::Kind::dataCorrupted, "integer out of range");
        return static_cast<int>(value);
    }

    std::vector<JsonDecoder> array() const {
        if (!m_value->is_array())
            fail(JsonError::Kind::typeMismatch, "expected an array");
        std::vector<JsonDecoder> items;
        items.reserve(m_value->size());
        std::size_t index = 0;
        for (const auto& item : *m_value)
            items.emplace_back(item, m_path + "[" + std::to_string(index++) + "]");
        return items;
    }

private:
    std::string childPath(std::string_view key) const {
        return m_path.empty() ? std::string(key) : m_path + "." + std::string(key);
    }

    const nlohmann::json* m_value;
    std::string m_path;
};

/// Whether the arrays and objects of `text` nest deeper than `maxDepth` (brackets inside strings
/// do not count). One linear pass, so that the check costs nothing next to the parse.
inline bool nestsDeeperThan(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

/// Builds the parsed value as `nlohmann::json::parse` does, through the parser's events, and
/// stops at the first key that an object already holds: the library would keep the last one
/// silently, so that a later `"graph": null` would drop what came before. The object's own map
/// tells whether a key is new, so the check costs nothing; one frame per open array or object
/// keeps the way to the value for the error.
class JsonTreeBuilder {
public:
    using Json = nlohmann::json;

    explicit JsonTreeBuilder(Json& root)
        : m_root(root) {}

    /// After a parse that stopped early: the duplicate key's or the syntax error.
    const std::optional<JsonError>& error() const { return m_error; }

    bool null() { return put(Json()); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return put(Json(value));
    }
    bool string(Json::string_t& value) { return put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Json::string_t& key) {
        Frame& frame = m_frames.back();
        auto [slot, added] = frame.value->get_ref<Json::object_t&>().try_emplace(std::move(key));
        if (!added) {
            m_error = JsonError{JsonError::Kind::dataCorrupted, path() + segment(slot->first),
                                "duplicate key \"" + slot->first + "\""};
            return false;
        }
        frame.key = &slot->first;
        m_slot = &slot->second;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        m_error = JsonError{JsonError::Kind::dataCorrupted, "", error.what()};
        return false;
    }

private:
    struct Frame {
        Json* value;
        const std::string* key = nullptr; // in an object: the key of the value being read
    };

    // Puts a value where the parser stands: the root, the end of an array, or the slot of the
    // key just read.
    Json* place(Json&& value) {
        if (m_frames.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Json& container = *m_frames.back().value;
        if (container.is_array()) {
            auto& array = container.get_ref<Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        *m_slot = std::move(value);
        return m_slot;
    }
    bool put(Json&& value) {
        place(std::move(value));
        return true;
    }
    bool open(Json&& container) {
        m_frames.push_back(Frame{place(std::move(container))});
        return true;
    }
    bool close() {
        m_frames.pop_back();
        return true;
    }

    std::string segment(const std::string& key) const {
        return m_frames.size() <= 1 ? key : "." + key;
    }
    // The way to the innermost open value; an array's open element is its last.
    std::string path() const {
        std::string text;
        for (std::size_t i = 1; i < m_frames.size(); ++i) {
            const Frame& parent = m_frames[i - 1];
            if (parent.value->is_array())
                text += "[" + std::to_string(parent.value->size() - 1) + "]";
            else
                text += (i == 1 ? "" : ".") + *parent.key;
        }
        return text;
    }

    Json& m_root;
    std::vector<Frame> m_frames;
    Json* m_slot = nullptr;
    std::optional<JsonError> m_error;
};

/// Parses JSON text, refusing documents nested deeper than `maxDepth` and objects that hold a
/// key twice (`dataCorrupted` at the second one, naming it). The depth is checked before
/// parsing rather than with a parser callback, whose bookkeeping is quadratic in the length of
/// an array of objects.
inline Result<nlohmann::json, JsonError> parseJson(std::string_view text,
                                                   std::size_t maxDepth = maxJsonDepth) {
    if (nestsDeeperThan(text, maxDepth))
        return JsonError{JsonError::Kind::dataCorrupted, "",
                         "nested deeper than " + std::to_string(maxDepth)};
    return guardedDecode(
        [&]() -> Result<nlohmann::json, JsonError> {
            nlohmann::json root;
            JsonTreeBuilder builder(root);
            if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder))
                return root;
            if (builder.error())
                return *builder.error();
            return JsonError{JsonError::Kind::dataCorrupted, "", "not JSON"};
        },
        [](DecodeFault, std::string_view what) -> Result<nlohmann::json, JsonError> {
            return JsonError{JsonError::Kind::dataCorrupted, "", std::string(what)};
        });
}

/// What `decodeJson` gives for a `decode(JsonDecoder)`: its value or the first error.
template <typename Decode>
using DecodeResult = Result<std::invoke_result_t<Decode, const JsonDecoder&>, JsonError>;

/// Runs `decode(JsonDecoder)` over parsed JSON whose root is at `codingPath` and returns its
/// value or the first error.
template <typename Decode>
auto decodeJsonAt(const nlohmann::json& json, const std::string& codingPath, Decode&& decode)
    -> DecodeResult<Decode> {
    return guardedDecode(
        [&]() -> DecodeResult<Decode> {
            try {
                return decode(JsonDecoder(json, codingPath));
            } catch (const JsonError& error) {
                return error;
            }
        },
        [&](DecodeFault, std::string_view what) -> DecodeResult<Decode> {
            return JsonError{JsonError::Kind::dataCorrupted, codingPath, std::string(what)};
        });
}

/// Runs `decode(JsonDecoder)` over parsed JSON and returns its value or the first error.
template <typename Decode>
auto decodeJson(const nlohmann::json& json, Decode&& decode) -> DecodeResult<Decode> {
    return decodeJsonAt(json, std::string(), std::forward<Decode>(decode));
}

/// Parses `text` and decodes it with `decode(JsonDecoder)`.
template <typename Decode>
auto decodeJson(std::string_view text, Decode&& decode) -> DecodeResult<Decode> {
    return guardedDecode(
        [&]() -> DecodeResult<Decode> {
            auto parsed = parseJson(text);
            if (!parsed)
                return parsed.error();
            return decodeJson(parsed.value(), std::forward<Decode>(decode));
        },
        [](DecodeFault, std::string_view what) -> DecodeResult<Decode> {
            return JsonError{JsonError::Kind::dataCorrupted, std::string(), std::string(what)};
        });
}

/// A number for writing; a non-finite one is an `invalidValue` error (never written as null).
inline nlohmann::json encodeNumber(double value, std::string_view path) {
    if (!std::isfinite(value))
        throw JsonError{JsonError::Kind::invalidValue, std::string(path), "number is not finite"};
    return value;
}

/// Runs `encode()` (which returns an `nlohmann::json` and may throw `JsonError`) and writes it
/// as compact text; invalid UTF-8 in strings is replaced rather than failing.
template <typename Encode> Result<std::string, JsonError> encodeJson(Encode&& encode) {
    return guardedDecode(
        [&]() -> Result<std::string, JsonError> {
            try {
                nlohmann::json value = encode();
                return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            } catch (const JsonError& error) {
                return error;
            }
        },
        [](DecodeFault, std::string_view what) -> Result<std::string, JsonError> {
            return JsonError{JsonError::Kind::invalidValue, "", std::string(what)};
        });
}

} // namespace ordalis
