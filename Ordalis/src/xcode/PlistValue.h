#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ordalis::xcode {

/// Raw bytes of a `<0fbd77 1c>` value.
struct PlistData {
    std::string bytes;
    bool operator==(const PlistData&) const = default;
};

/// One value of an old-style (OpenStep) property list: a string, data, an array or a dictionary.
/// Dictionaries keep their entries in file order, duplicates included; `find` lets the later of
/// two equal keys win. Values own their children.
class PlistValue {
public:
    struct Entry;
    using Array = std::vector<PlistValue>;
    using Dictionary = std::vector<Entry>;

    // Defined below, where `Entry` is complete.
    PlistValue();
    explicit PlistValue(std::string text);
    explicit PlistValue(PlistData data);
    explicit PlistValue(Array array);
    explicit PlistValue(Dictionary dictionary);
    PlistValue(const PlistValue&);
    PlistValue(PlistValue&&) noexcept;
    PlistValue& operator=(const PlistValue&);
    PlistValue& operator=(PlistValue&&) noexcept;
    ~PlistValue();

    /// Each accessor gives the value when it is of that kind, otherwise null.
    const std::string* string() const { return std::get_if<std::string>(&m_storage); }
    const PlistData* data() const { return std::get_if<PlistData>(&m_storage); }
    const Array* array() const { return std::get_if<Array>(&m_storage); }
    const Dictionary* dictionary() const { return std::get_if<Dictionary>(&m_storage); }

    /// The value of the last entry named `key`; null when this is no dictionary or has no such
    /// entry.
    const PlistValue* find(std::string_view key) const;

    /// The string under `key`, or null when it is missing or not a string.
    const std::string* findString(std::string_view key) const;

    /// The array under `key`, or null when it is missing or not an array.
    const Array* findArray(std::string_view key) const;

    bool operator==(const PlistValue&) const;

private:
    std::variant<std::string, PlistData, Array, Dictionary> m_storage;
};

struct PlistValue::Entry {
    std::string key;
    PlistValue value;
    bool operator==(const Entry&) const = default;
};

inline PlistValue::PlistValue() = default;
inline PlistValue::PlistValue(std::string text)
    : m_storage(std::move(text)) {}
inline PlistValue::PlistValue(PlistData data)
    : m_storage(std::move(data)) {}
inline PlistValue::PlistValue(Array array)
    : m_storage(std::move(array)) {}
inline PlistValue::PlistValue(Dictionary dictionary)
    : m_storage(std::move(dictionary)) {}
inline PlistValue::PlistValue(const PlistValue&) = default;
inline PlistValue::PlistValue(PlistValue&&) noexcept = default;
inline PlistValue& PlistValue::operator=(const PlistValue&) = default;
inline PlistValue& PlistValue::operator=(PlistValue&&) noexcept = default;
inline PlistValue::~PlistValue() = default;

} // namespace ordalis::xcode
