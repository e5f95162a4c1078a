#pragma once

namespace quenmarkapi {

/// What a request's result body becomes.
enum class BodyKind {
    none,    ///< not read
    text,    ///< UTF-8 text; empty when absent or not UTF-8
    bytes,   ///< the raw bytes
    file,    ///< stored under the documents folder; the result is the file's URL
    decoded, ///< parsed JSON
};

} // namespace quenmarkapi
