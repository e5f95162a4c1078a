/*
 * Wraps text in quotes in one pass, so the three characters a"b become the six characters "a\"b".
 */
#include "model/RecordSupport.h"

namespace ordalis {

std::string quotedText(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    for (char c : text) {
        if (c == '"' || c == '\\')
            result += '\\';
        result += c;
    }
    result += '"';
    return result;
}

} // namespace ordalis
