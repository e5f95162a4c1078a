#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace pelidor {

/// The text of a node id, interned: a handle (one pointer) to the one copy of that text in the
/// process. Copying, comparing the text exactly and hashing are constant time; the text itself
/// is never copied again. Interned texts are immutable and live until the process ends, so a
/// handle and the references it hands out stay valid on every thread. Making a handle from a text
/// takes a lock of the process table; copying and reading one takes none.
///
/// It reads like the `std::string` it replaces: it converts to `const std::string&` and
/// `std::string_view`, compares with strings by bytes and joins with `+`.
class IdentifierPath {
public:
    /// The empty text.
    IdentifierPath() noexcept;
    IdentifierPath(std::string_view text);
    IdentifierPath(const std::string& text);
    IdentifierPath(const char* text);

    const std::string& str() const noexcept;
    operator const std::string&() const noexcept { return str(); }
    operator std::string_view() const noexcept { return str(); }

    const char* c_str() const noexcept { return str().c_str(); }
    const char* data() const noexcept { return str().data(); }
    std::size_t size() const noexcept { return str().size(); }
    bool empty() const noexcept { return str().empty(); }
    std::string substr(std::size_t position, std::size_t count = std::string::npos) const {
        return str().substr(position, count);
    }

    /// Interns the joined text and holds it.
    IdentifierPath& operator+=(std::string_view text);

    /// The same for handles of the same text and different for different texts, for the life of
    /// the process: a key for tables of paths that need no look at the text.
    const void* identity() const noexcept { return m_entry; }

    /// `canonicalHash` of the text, computed when it was interned.
    std::size_t canonicalHash() const noexcept;
    /// Whether the two texts are canonically equivalent (`canonicalEquals`), in constant time.
    bool canonicallyEquals(const IdentifierPath& other) const noexcept;
    /// `canonicalCompare` of the two texts; 0 at once for equivalent ones.
    int canonicalCompare(const IdentifierPath& other) const;

    /// Byte equality, as between the strings.
    friend bool operator==(const IdentifierPath& a, const IdentifierPath& b) noexcept {
        return a.m_entry == b.m_entry;
    }
    friend bool operator==(const IdentifierPath& a, std::string_view b) noexcept {
        return a.str() == b;
    }
    friend bool operator==(const IdentifierPath& a, const std::string& b) noexcept {
        return a.str() == b;
    }
    friend bool operator==(const IdentifierPath& a, const char* b) noexcept { return a.str() == b; }
    /// Byte order, as between the strings.
    friend std::strong_ordering operator<=>(const IdentifierPath& a,
                                            const IdentifierPath& b) noexcept {
        return a.str() <=> b.str();
    }
    friend std::strong_ordering operator<=>(const IdentifierPath& a, std::string_view b) noexcept {
        return std::string_view(a.str()) <=> b;
    }

    friend std::string operator+(const IdentifierPath& a, std::string_view b) {
        return std::string(a.str()).append(b);
    }
    friend std::string operator+(const IdentifierPath& a, const char* b) {
        return std::string(a.str()).append(b);
    }
    friend std::string operator+(const IdentifierPath& a, const std::string& b) {
        return a.str() + b;
    }
    friend std::string operator+(const IdentifierPath& a, char b) { return a.str() + b; }
    friend std::string operator+(std::string_view a, const IdentifierPath& b) {
        return std::string(a).append(b.str());
    }
    friend std::string operator+(const char* a, const IdentifierPath& b) { return a + b.str(); }
    friend std::string operator+(const std::string& a, const IdentifierPath& b) {
        return a + b.str();
    }
    friend std::string operator+(std::string&& a, const IdentifierPath& b) {
        return std::move(a.append(b.str()));
    }
    friend std::string operator+(const IdentifierPath& a, const IdentifierPath& b) {
        return a.str() + b.str();
    }

    friend std::ostream& operator<<(std::ostream& out, const IdentifierPath& path);

    struct Entry;

private:
    const Entry* m_entry;
};

} // namespace pelidor
