#pragma once

#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>

namespace quenmarkapi {

/// A map that several threads read side by side; writes exclude everything else.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class SynchronizedDictionary {
public:
    std::optional<Value> get(const Key& key) const {
        std::shared_lock lock(m_mutex);
        auto found = m_values.find(key);
        if (found == m_values.end())
            return std::nullopt;
        return found->second;
    }
    /// None removes the key.
    void set(const Key& key, std::optional<Value> value) {
        std::unique_lock lock(m_mutex);
        if (value)
            m_values.insert_or_assign(key, std::move(*value));
        else
            m_values.erase(key);
    }
    std::size_t size() const {
        std::shared_lock lock(m_mutex);
        return m_values.size();
    }

private:
    mutable std::shared_mutex m_mutex;
    std::unordered_map<Key, Value, Hash> m_values;
};

} // namespace quenmarkapi
