#pragma once

#include <string>

namespace pelidor {

/// Why a document could not be opened, read, reverted or saved. The shell shows `description()`
/// under its own localised title.
struct DocumentError {
    enum class Kind {
        noContent,  ///< saving a document that holds no content
        noFile,     ///< saving in place or reverting a document that has no file yet
        unreadable, ///< the file could not be read
        undecodable, ///< the bytes are not a document; `message` is the decoder's
        unencodable, ///< the content cannot be written (a non-finite number); the encoder's
        unwritable, ///< the file could not be replaced; it stays as it was
    };

    Kind kind = Kind::unreadable;
    /// The file concerned; empty when there is none.
    std::string path;
    /// What the decoder, encoder or file system said; may be empty.
    std::string message;

    /// One line for people: the message, with the path in front when there is one
    /// ("/p/a.pelidor: key not found: tags").
    std::string description() const;

    bool operator==(const DocumentError&) const = default;
};

} // namespace pelidor
