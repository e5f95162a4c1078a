#include "content/OutlinePathIndex.h"

#include <random>

namespace pelidor {

namespace {

// Hashes are polynomials in a random base modulo the Mersenne prime 2^61 - 1, so that a document
// cannot be made of names whose paths collide.
constexpr std::uint64_t modulus = (std::uint64_t(1) << 61) - 1;

__extension__ using Wide = unsigned __int128;

std::uint64_t multiplyModulo(std::uint64_t a, std::uint64_t b) {
    const Wide product = static_cast<Wide>(a) * b;
    std::uint64_t folded = std::uint64_t(product & modulus) + std::uint64_t(product >> 61);
    if (folded >= modulus)
        folded -= modulus;
    return folded;
}

std::uint64_t randomBase() {
    std::random_device device;
    const std::uint64_t bits = (std::uint64_t(device()) << 32) ^ device();
    return 256 + bits % (modulus - 512);
}

// Whether `element`'s path is `path`: the names, read up the parent links, end the text in turn,
// each after a "/".
bool hasPath(const OutlineElement& element, std::string_view path) {
    const OutlineElement* current = &element;
    std::size_t end = path.size();
    for (;;) {
        const std::string& name = current->name;
        if (name.size() > end || path.substr(end - name.size(), name.size()) != name)
            return false;
        end -= name.size();
        const auto parent = current->parent.lock();
        if (!parent)
            return end == 0;
        if (end == 0 || path[end - 1] != '/')
            return false;
        --end;
        current = parent.get();
    }
}

} // namespace

OutlinePathIndex::OutlinePathIndex(const std::vector<OutlineElementPtr>& elements)
    : m_base(randomBase()) {
    std::unordered_map<const OutlineElement*, std::uint64_t> hashes;
    hashes.reserve(elements.size());
    for (const OutlineElementPtr& element : elements) {
        std::uint64_t value = 0;
        if (const auto parent = element->parent.lock()) {
            const auto found = hashes.find(parent.get());
            // A parent listed later (or not at all) is hashed now, up its own chain.
            value = found != hashes.end() ? hash(found->second, "/")
                                          : hash(hash(0, parent->path()), "/");
        }
        value = hash(value, element->name);
        if (hashes.try_emplace(element.get(), value).second)
            m_byHash[value].push_back(element);
    }
}

std::uint64_t OutlinePathIndex::hash(std::uint64_t start, std::string_view text) const {
    std::uint64_t value = start;
    for (const char c : text) {
        value = multiplyModulo(value, m_base) + static_cast<unsigned char>(c) + 1;
        if (value >= modulus)
            value -= modulus;
    }
    return value;
}

OutlineElementPtr OutlinePathIndex::find(std::string_view path) const {
    const auto found = m_byHash.find(hash(0, path));
    if (found == m_byHash.end())
        return nullptr;
    for (const OutlineElementPtr& element : found->second) {
        if (hasPath(*element, path))
            return element;
    }
    return nullptr;
}

} // namespace pelidor
