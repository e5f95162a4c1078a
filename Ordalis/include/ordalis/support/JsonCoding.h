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
#include <unordered_set>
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

/// Builds the parsed value as `nlohmann::json::parse` does and stops at the first key that an
/// object already holds: the library would keep the last one silently, so that a later
/// `"graph": null` would drop what came before. Keeps one frame per open array or object, so
/// its memory is bounded by the nesting, not by the length of the text.
class JsonDuplicateKeyCheck {
public:
    using Json = nlohmann::json;

    explicit JsonDuplicateKeyCheck(Json& root)
        : m_builder(root) {}

    /// After a parse that stopped early without a syntax error: the duplicate key's error.
    const std::optional<JsonError>& duplicate() const { return m_duplicate; }

    bool null() { return value() && m_builder.null(); }
    bool boolean(bool v) { return value() && m_builder.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return value() && m_builder.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) {
        return value() && m_builder.number_unsigned(v);
    }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        return value() && m_builder.number_float(v, text);
    }
    bool string(Json::string_t& v) { return value() && m_builder.string(v); }
    bool binary(Json::binary_t& v) { return value() && m_builder.binary(v); }
    bool start_object(std::size_t length) {
        return open(Frame::Kind::object) && m_builder.start_object(length);
    }
    bool key(Json::string_t& key) {
        Frame& frame = m_frames.back();
        if (!frame.keys.insert(key).second) {
            m_duplicate = JsonError{JsonError::Kind::dataCorrupted, path() + childSegment(key),
                                    "duplicate key \"" + key + "\""};
            return false;
        }
        frame.key = key;
        return m_builder.key(key);
    }
    bool end_object() {
        m_frames.pop_back();
        return m_builder.end_object();
    }
    bool start_array(std::size_t length) {
        return open(Frame::Kind::array) && m_builder.start_array(length);
    }
    bool end_array() {
        m_frames.pop_back();
        return m_builder.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        return m_builder.parse_error(position, token, error);
    }

private:
    struct Frame {
        enum class Kind { object, array };
        Kind kind;
        std::string segment; // how the parent names this value: ".key", "[3]", or "" at the root
        std::unordered_set<std::string> keys;
        std::string key;
        std::size_t count = 0;
    };

    // Advances the enclosing array's index; the value's name is taken when it opens a frame.
    bool value() {
        if (!m_frames.empty() && m_frames.back().kind == Frame::Kind::array)
            ++m_frames.back().count;
        return true;
    }
    bool open(Frame::Kind kind) {
        std::string segment;
        if (!m_frames.empty()) {
            const Frame& parent = m_frames.back();
            segment = parent.kind == Frame::Kind::array ? "[" + std::to_string(parent.count) + "]"
                                                        : childSegment(parent.key);
        }
        value();
        m_frames.push_back(Frame{kind, std::move(segment), {}, {}, 0});
        return true;
    }
    std::string childSegment(const std::string& key) const {
        return m_frames.size() <= 1 ? key : "." + key;
    }
    std::string path() const {
        std::string text;
        for (const Frame& frame : m_frames)
            text += frame.segment;
        return text;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    std::vector<Frame> m_frames;
    std::optional<JsonError> m_duplicate;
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
            JsonDuplicateKeyCheck check(root);
            if (nlohmann::json::sax_parse(text.begin(), text.end(), &check))
                return root;
            if (check.duplicate())
                return *check.duplicate();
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
