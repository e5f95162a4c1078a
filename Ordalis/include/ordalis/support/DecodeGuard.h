#pragma once

#include <nlohmann/json.hpp>

#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ordalis {

/// A failure below a reader's own checks: in the JSON library or the allocator.
enum class DecodeFault {
    /// The JSON library refused the input or a value in it.
    malformed,
    /// Not enough memory for what the input asks to build.
    outOfMemory,
    /// A container would grow beyond its limit.
    tooLarge,
};

/// Runs `read()` and returns its result. Every reader of outside input runs under this one
/// guard: the JSON library's exceptions, `std::bad_alloc` and `std::length_error` become
/// `onFault(fault, what)`, the reader's own error value, so none escapes. Readers catch their
/// own failures inside `read`. Header-only on purpose: each library throws and catches within
/// itself.
template <typename Read, typename OnFault>
auto guardedDecode(Read&& read, OnFault&& onFault) -> std::invoke_result_t<Read> {
    try {
        return std::forward<Read>(read)();
    } catch (const nlohmann::json::exception& error) {
        return onFault(DecodeFault::malformed, std::string_view(error.what()));
    } catch (const std::bad_alloc&) {
        return onFault(DecodeFault::outOfMemory, std::string_view("out of memory"));
    } catch (const std::length_error&) {
        return onFault(DecodeFault::tooLarge, std::string_view("too large"));
    }
}

} // namespace ordalis
