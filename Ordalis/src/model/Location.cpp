/*
 * Describes a place in source by an optional filename and an optional line, with comparison,
 * hashing, text and JSON that each cope with either part missing.
 */
#include <ordalis/model/Location.h>

#include "model/RecordCoding.h"
#include "model/RecordSupport.h"

#include <nlohmann/json.hpp>

namespace ordalis {

Location::Location(std::optional<std::string> filename_, std::optional<std::int64_t> line_)
    : filename(std::move(filename_))
    , line(line_) {}

std::string Location::description() const {
    std::string text;
    if (filename)
        text += "in " + *filename + ", ";
    if (line)
        text += "on line " + std::to_string(*line);
    return text;
}

bool Location::operator==(const Location& other) const {
    return optionalNameEquals(filename, other.filename) && line == other.line;
}

bool Location::operator<(const Location& other) const {
    const int order = canonicalCompare(filename.value_or(""), other.filename.value_or(""));
    if (order != 0)
        return order < 0;
    return line.value_or(0) < other.line.value_or(0);
}

std::size_t Location::hash() const {
    Hasher hasher;
    hasher.combine(filename ? 1 : 0);
    if (filename)
        hasher.combineName(*filename);
    hasher.combine(line ? 1 : 0);
    if (line)
        hasher.combine(std::hash<std::int64_t>{}(*line));
    return hasher.value();
}

nlohmann::json Location::toJson() const {
    nlohmann::json json = nlohmann::json::object();
    if (filename)
        json["filename"] = *filename;
    if (line)
        json["line"] = *line;
    return json;
}

// Both keys are optional, so an empty object decodes to a location with nothing set.
Location decodeLocation(const JsonDecoder& decoder) {
    decoder.requireObject();
    Location location;
    if (auto filename = decoder.optionalField("filename"))
        location.filename = filename->string();
    if (auto line = decoder.optionalField("line"))
        location.line = line->integer();
    return location;
}

Result<Location, JsonError> Location::fromJson(const nlohmann::json& json,
                                               const std::string& codingPath) {
    return decodeRecord(json, codingPath, decodeLocation);
}

Result<Location, JsonError> Location::fromJsonText(std::string_view text) {
    return decodeRecordText(text, decodeLocation);
}

} // namespace ordalis
