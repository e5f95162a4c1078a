/*
 * Compares, orders, hashes and converts to JSON one dependency edge, which runs from an origin to
 * a dependency and carries a structural type and a location. Identity rests on the dependency name
 * and the type alone: equality, ordering and hashing skip origin, location and
 * originalDestination. Reading starts in fromJson or fromJsonText, which pass
 * decodeDependencyConnection to the shared record wrappers so that a thrown JsonError comes back
 * as a Result.
 */
#include <ordalis/model/DependencyConnection.h>

#include "model/RecordCoding.h"
#include "model/RecordSupport.h"

#include <nlohmann/json.hpp>

namespace ordalis {

DependencyConnection::DependencyConnection(std::string origin_, std::string dependency_,
                                           StructuralDependencyType type_, Location location_)
    : origin(std::move(origin_))
    , dependency(std::move(dependency_))
    , type(std::move(type_))
    , location(std::move(location_)) {}

double DependencyConnection::sortID() const {
    switch (type.kind) {
    case StructuralDependencyType::Case::inheritance:
        return 0.0;
    case StructuralDependencyType::Case::aggregation:
        return 1.0;
    case StructuralDependencyType::Case::use:
        switch (type.in) {
        case StructuralDependencyUseCase::localVariable:
            return 2.0;
        case StructuralDependencyUseCase::methodParameter:
            return 2.1;
        case StructuralDependencyUseCase::methodCall:
            return 2.2;
        case StructuralDependencyUseCase::genericParameter:
            return 2.3;
        case StructuralDependencyUseCase::cast:
            return 2.4;
        }
        return 2.0;
    case StructuralDependencyType::Case::unknown:
        return 3.0;
    }
    return 3.0;
}

bool DependencyConnection::operator==(const DependencyConnection& other) const {
    return canonicalEquals(dependency, other.dependency) && type == other.type;
}

// Orders by dependency name, then sortID, then type name. For valid enum values, equal keys mean
// the same kind and use case, so the name is the last thing left to tell apart, which keeps this
// order in step with operator==.
bool DependencyConnection::operator<(const DependencyConnection& other) const {
    const int order = canonicalCompare(dependency, other.dependency);
    if (order != 0)
        return order < 0;
    const double key = sortID();
    const double otherKey = other.sortID();
    if (key != otherKey)
        return key < otherKey;
    // Inheritance and unknown carry no name, so two of them with the same dependency rank as
    // equivalent.
    const bool named =
        type.kind == other.type.kind && (type.kind == StructuralDependencyType::Case::aggregation ||
                                         type.kind == StructuralDependencyType::Case::use);
    return named && canonicalCompare(type.name, other.type.name) < 0;
}

std::size_t DependencyConnection::hash() const {
    Hasher hasher;
    hasher.combineName(dependency);
    hasher.combine(type.hash());
    return hasher.value();
}

nlohmann::json DependencyConnection::toJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["origin"] = origin;
    json["dependency"] = dependency;
    // The key is left out when there is no value, and decodeDependencyConnection reads a missing
    // key back as absent.
    if (originalDestination)
        json["originalDestination"] = *originalDestination;
    json["type"] = type.toJson();
    json["location"] = location.toJson();
    return json;
}

DependencyConnection decodeDependencyConnection(const JsonDecoder& decoder) {
    decoder.requireObject();
    std::string origin = decoder.field("origin").string();
    std::string dependency = decoder.field("dependency").string();
    std::optional<std::string> originalDestination;
    if (auto destination = decoder.optionalField("originalDestination"))
        originalDestination = destination->string();
    StructuralDependencyType type = decodeStructuralDependencyType(decoder.field("type"));
    Location location = decodeLocation(decoder.field("location"));
    DependencyConnection connection(std::move(origin), std::move(dependency), std::move(type),
                                    std::move(location));
    // The constructor takes no original destination, so it is set afterwards.
    connection.originalDestination = std::move(originalDestination);
    return connection;
}

Result<DependencyConnection, JsonError>
DependencyConnection::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return decodeRecord(json, codingPath, decodeDependencyConnection);
}

Result<DependencyConnection, JsonError> DependencyConnection::fromJsonText(std::string_view text) {
    return decodeRecordText(text, decodeDependencyConnection);
}

} // namespace ordalis
