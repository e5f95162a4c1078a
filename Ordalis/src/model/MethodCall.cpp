/*
 * Records a call by its name, the name of its containing function and its location, with equality
 * over all three and conversion to and from JSON.
 */
#include <ordalis/model/MethodCall.h>

#include "model/RecordCoding.h"
#include "model/RecordSupport.h"

#include <nlohmann/json.hpp>

namespace ordalis {

MethodCall::MethodCall(std::string name_, std::string containingFunctionName_, Location location_)
    : name(std::move(name_))
    , containingFunctionName(std::move(containingFunctionName_))
    , location(std::move(location_)) {}

// Names are compared canonically and the location must match too, so two calls to one method on
// different lines are different values.
bool MethodCall::operator==(const MethodCall& other) const {
    return canonicalEquals(name, other.name) &&
           canonicalEquals(containingFunctionName, other.containingFunctionName) &&
           location == other.location;
}

nlohmann::json MethodCall::toJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["name"] = name;
    json["containingFunctionName"] = containingFunctionName;
    json["location"] = location.toJson();
    return json;
}

MethodCall decodeMethodCall(const JsonDecoder& decoder) {
    decoder.requireObject();
    std::string name = decoder.field("name").string();
    std::string containingFunctionName = decoder.field("containingFunctionName").string();
    // The location is decoded after both strings, so a bad string is reported before a bad
    // location. All three keys are required, although the location object itself may be empty.
    return MethodCall(std::move(name), std::move(containingFunctionName),
                      decodeLocation(decoder.field("location")));
}

Result<MethodCall, JsonError> MethodCall::fromJson(const nlohmann::json& json,
                                                   const std::string& codingPath) {
    return decodeRecord(json, codingPath, decodeMethodCall);
}

Result<MethodCall, JsonError> MethodCall::fromJsonText(std::string_view text) {
    return decodeRecordText(text, decodeMethodCall);
}

} // namespace ordalis
