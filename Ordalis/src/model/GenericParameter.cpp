/*
 * Compares a named parameter with its type and location, and converts it to and from JSON. The
 * nested type and location go through their own toJson and decode functions, and the public
 * readers wrap decodeGenericParameter so that its exceptions become a Result.
 */
#include <ordalis/model/GenericParameter.h>

#include "model/RecordCoding.h"
#include "model/RecordSupport.h"

#include <nlohmann/json.hpp>

namespace ordalis {

GenericParameter::GenericParameter(std::string name_, StructuralDependencyType type_,
                                   Location location_)
    : name(std::move(name_))
    , type(std::move(type_))
    , location(std::move(location_)) {}

bool GenericParameter::operator==(const GenericParameter& other) const {
    return canonicalEquals(name, other.name) && type == other.type && location == other.location;
}

nlohmann::json GenericParameter::toJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["name"] = name;
    json["type"] = type.toJson();
    json["location"] = location.toJson();
    return json;
}

GenericParameter decodeGenericParameter(const JsonDecoder& decoder) {
    decoder.requireObject();
    // Name and type are read in their own statements, which fixes the order in which faults
    // surface; C++ leaves the evaluation order of arguments open.
    std::string name = decoder.field("name").string();
    StructuralDependencyType type = decodeStructuralDependencyType(decoder.field("type"));
    return GenericParameter(std::move(name), std::move(type),
                            decodeLocation(decoder.field("location")));
}

Result<GenericParameter, JsonError> GenericParameter::fromJson(const nlohmann::json& json,
                                                               const std::string& codingPath) {
    return decodeRecord(json, codingPath, decodeGenericParameter);
}

Result<GenericParameter, JsonError> GenericParameter::fromJsonText(std::string_view text) {
    return decodeRecordText(text, decodeGenericParameter);
}

} // namespace ordalis
