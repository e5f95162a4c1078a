#pragma once

#include <ordalis/model/CodeEntity.h>

#include <cstddef>
#include <memory>
#include <utility>

namespace pelidor {

/// A list of code entities that is never changed once made, so that supernodes holding the same
/// entities (groups that share one folder) share one list instead of a copy each. Copies share
/// the list; the entities are shared objects as in any `CodeEntityList`.
class SharedEntityList final {
public:
    using const_iterator = ordalis::CodeEntityList::const_iterator;

    SharedEntityList() = default;
    /// Takes the list over.
    SharedEntityList(ordalis::CodeEntityList entities)
        : m_entities(std::make_shared<const ordalis::CodeEntityList>(std::move(entities))) {}

    const ordalis::CodeEntityList& list() const { return m_entities ? *m_entities : noEntities(); }
    operator const ordalis::CodeEntityList&() const { return list(); }

    const_iterator begin() const { return list().begin(); }
    const_iterator end() const { return list().end(); }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    const std::shared_ptr<ordalis::CodeEntity>& operator[](std::size_t index) const {
        return list()[index];
    }

    /// Whether both hold the very same list (not merely equal entities); two empty lists do.
    bool sharesWith(const SharedEntityList& other) const { return &list() == &other.list(); }
    /// The list's address: equal for lists that `sharesWith` each other.
    const void* identity() const { return &list(); }

private:
    static const ordalis::CodeEntityList& noEntities() {
        static const ordalis::CodeEntityList none;
        return none;
    }

    std::shared_ptr<const ordalis::CodeEntityList> m_entities;
};

} // namespace pelidor
