/*
 * Makes one line of text from an error: the message if there is one, otherwise a fixed sentence
 * for the kind.
 */
#include "workflow/document/DocumentError.h"

namespace pelidor {

std::string DocumentError::description() const {
    std::string text = message;
    if (text.empty()) {
        switch (kind) {
        case Kind::noContent:
            text = "the document has no content";
            break;
        case Kind::noFile:
            text = "the document has no file";
            break;
        case Kind::unreadable:
            text = "the file could not be read";
            break;
        case Kind::undecodable:
            text = "the file is not a document";
            break;
        case Kind::unencodable:
            text = "the content could not be written";
            break;
        case Kind::unwritable:
            text = "the file could not be written";
            break;
        }
    }
    // With path "/p/a.pelidor", kind `unreadable` and no message this gives "/p/a.pelidor: the
    // file could not be read".
    return path.empty() ? text : path + ": " + text;
}

} // namespace pelidor
