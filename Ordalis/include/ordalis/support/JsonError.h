#pragma once

#include <string>

namespace ordalis {

/// Why a JSON form could not be read or written. `codingPath` names the key that failed, as a
/// dotted path from the document's root ("dependencies[2].type.rawValue"; empty for the root).
struct JsonError {
    enum class Kind {
        keyNotFound,   ///< a required key is missing
        typeMismatch,  ///< a value has the wrong JSON type
        valueNotFound, ///< a required value is null
        dataCorrupted, ///< not JSON, nested too deep, or a value outside its domain
        unknownValue,  ///< a "rawValue" that names no case
        invalidValue,  ///< writing: a value JSON cannot hold (a non-finite number)
    };

    Kind kind = Kind::dataCorrupted;
    std::string codingPath;
    std::string message;

    /// One line for people: "key not found: dependencies[2].type (no key \"rawValue\")".
    std::string description() const {
        std::string text;
        switch (kind) {
        case Kind::keyNotFound:
            text = "key not found";
            break;
        case Kind::typeMismatch:
            text = "type mismatch";
            break;
        case Kind::valueNotFound:
            text = "value not found";
            break;
        case Kind::dataCorrupted:
            text = "data corrupted";
            break;
        case Kind::unknownValue:
            text = "unknown value";
            break;
        case Kind::invalidValue:
            text = "invalid value";
            break;
        }
        if (!codingPath.empty())
            text += ": " + codingPath;
        if (!message.empty())
            text += " (" + message + ")";
        return text;
    }

    bool operator==(const JsonError&) const = default;
};

} // namespace ordalis
