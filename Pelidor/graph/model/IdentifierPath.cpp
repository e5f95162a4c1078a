#include "graph/model/IdentifierPath.h"

#include <ordalis/support/CanonicalString.h>

#include <array>
#include <memory>
#include <mutex>
#include <ostream>
#include <unordered_set>

namespace pelidor {

struct IdentifierPath::Entry {
    std::string text;
    std::size_t hash;
    // The entry of the text's canonical form: equivalent texts share it.
    const Entry* canonical;
};

namespace {

struct EntryTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
    std::size_t operator()(const IdentifierPath::Entry* entry) const {
        return (*this)(std::string_view(entry->text));
    }
};

struct EntryTextEqual {
    using is_transparent = void;
    static std::string_view text(std::string_view text) { return text; }
    static std::string_view text(const IdentifierPath::Entry* entry) { return entry->text; }
    template <typename A, typename B> bool operator()(const A& a, const B& b) const {
        return text(a) == text(b);
    }
};

// Texts by their bytes, in shards so that threads building graphs rarely wait for each other.
// Entries are never freed: a handle is a plain pointer, so graphs of millions of edges copy and
// drop ids without touching shared counts.
class InternTable {
public:
    const IdentifierPath::Entry* intern(std::string_view text) {
        const std::size_t bytesHash = EntryTextHash{}(text);
        const IdentifierPath::Entry* entry = find(text, bytesHash);
        if (entry)
            return entry;
        // The canonical form first, outside this text's shard lock: it may be another shard.
        std::string canonicalText = ordalis::canonicalForm(text);
        const IdentifierPath::Entry* canonical =
            canonicalText == text ? nullptr : intern(canonicalText);
        auto made = std::make_unique<IdentifierPath::Entry>(
            IdentifierPath::Entry{std::string(text), ordalis::canonicalHash(text), canonical});
        Shard& shard = shardOf(bytesHash);
        std::lock_guard lock(shard.mutex);
        const auto [place, inserted] = shard.entries.insert(made.get());
        if (!inserted)
            return *place;
        if (!canonical)
            made->canonical = made.get();
        return made.release();
    }

    static InternTable& shared() {
        // Leaked on purpose: handles in other static objects stay valid until the very end.
        static InternTable* table = new InternTable;
        return *table;
    }

private:
    struct Shard {
        std::mutex mutex;
        std::unordered_set<const IdentifierPath::Entry*, EntryTextHash, EntryTextEqual> entries;
    };

    Shard& shardOf(std::size_t hash) { return m_shards[(hash >> 7) % m_shards.size()]; }

    const IdentifierPath::Entry* find(std::string_view text, std::size_t hash) {
        Shard& shard = shardOf(hash);
        std::lock_guard lock(shard.mutex);
        const auto found = shard.entries.find(text);
        return found == shard.entries.end() ? nullptr : *found;
    }

    std::array<Shard, 64> m_shards;
};

const IdentifierPath::Entry* emptyEntry() {
    static const IdentifierPath::Entry* entry = InternTable::shared().intern({});
    return entry;
}

} // namespace

IdentifierPath::IdentifierPath() noexcept
    : m_entry(emptyEntry()) {}

IdentifierPath::IdentifierPath(std::string_view text)
    : m_entry(text.empty() ? emptyEntry() : InternTable::shared().intern(text)) {}

IdentifierPath::IdentifierPath(const std::string& text)
    : IdentifierPath(std::string_view(text)) {}

IdentifierPath::IdentifierPath(const char* text)
    : IdentifierPath(std::string_view(text)) {}

const std::string& IdentifierPath::str() const noexcept {
    return m_entry->text;
}

IdentifierPath& IdentifierPath::operator+=(std::string_view text) {
    *this = IdentifierPath(str() + std::string(text));
    return *this;
}

std::size_t IdentifierPath::canonicalHash() const noexcept {
    return m_entry->hash;
}

bool IdentifierPath::canonicallyEquals(const IdentifierPath& other) const noexcept {
    return m_entry->canonical == other.m_entry->canonical;
}

int IdentifierPath::canonicalCompare(const IdentifierPath& other) const {
    if (canonicallyEquals(other))
        return 0;
    return ordalis::canonicalCompare(str(), other.str());
}

std::ostream& operator<<(std::ostream& out, const IdentifierPath& path) {
    return out << path.str();
}

} // namespace pelidor
