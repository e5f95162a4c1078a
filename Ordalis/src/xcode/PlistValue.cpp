/*
 * Looks up dictionary entries and gives pointers into the value tree, or null when the key or the
 * expected kind is missing.
 */
#include "xcode/PlistValue.h"

namespace ordalis::xcode {

const PlistValue* PlistValue::find(std::string_view key) const {
    const Dictionary* entries = dictionary();
    if (entries == nullptr)
        return nullptr;
    // Runs backwards, so `{ a = 1; a = 2; }` gives 2.
    for (auto it = entries->rbegin(); it != entries->rend(); ++it) {
        if (it->key == key)
            return &it->value;
    }
    return nullptr;
}

const std::string* PlistValue::findString(std::string_view key) const {
    const PlistValue* value = find(key);
    return value == nullptr ? nullptr : value->string();
}

const PlistValue::Array* PlistValue::findArray(std::string_view key) const {
    const PlistValue* value = find(key);
    return value == nullptr ? nullptr : value->array();
}

// Dictionaries compare as vectors, so entry order counts.
bool PlistValue::operator==(const PlistValue& other) const {
    return m_storage == other.m_storage;
}

} // namespace ordalis::xcode
