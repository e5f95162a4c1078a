#pragma once

#include <cassert>
#include <type_traits>
#include <utility>
#include <variant>

namespace ordalis {

/// The value of an operation that can fail in an expected way (a missing file, a bad project
/// file, bad JSON): either a `T` or an `E`. Asking a result for the alternative it does not hold
/// is a programming error (asserted).
template <typename T, typename E> class Result {
public:
    Result(T value)
        : m_storage(std::in_place_index<0>, std::move(value)) {}
    Result(E error)
        : m_storage(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_storage.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<0>(m_storage);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(m_storage);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(m_storage));
    }

    E& error() & {
        assert(!ok());
        return std::get<1>(m_storage);
    }
    const E& error() const& {
        assert(!ok());
        return std::get<1>(m_storage);
    }
    E&& error() && {
        assert(!ok());
        return std::get<1>(std::move(m_storage));
    }

    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

private:
    std::variant<T, E> m_storage;
};

/// The success value of an operation that returns nothing.
struct Success {
    bool operator==(const Success&) const = default;
};

template <typename E> using Status = Result<Success, E>;

} // namespace ordalis
