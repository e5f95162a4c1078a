/*
 * Represents how one type depends on another as a kind plus the data that kind needs: a name for
 * aggregation, a name and a use case for use, nothing for the rest. The factories fill unneeded
 * fields with fixed values, and equality, hashing, text and JSON all ignore those. In JSON the
 * kind is a number, which the decoder reads first to decide which other keys it needs.
 */
#include <ordalis/model/StructuralDependencyType.h>

#include "model/RecordCoding.h"
#include "model/RecordSupport.h"

#include <nlohmann/json.hpp>

namespace ordalis {

// The localVariable value is a filler that satisfies the aggregate; inheritance has no use case.
StructuralDependencyType StructuralDependencyType::inheritance() {
    return {Case::inheritance, {}, StructuralDependencyUseCase::localVariable};
}

StructuralDependencyType StructuralDependencyType::aggregation(std::string name) {
    return {Case::aggregation, std::move(name), StructuralDependencyUseCase::localVariable};
}

StructuralDependencyType StructuralDependencyType::use(StructuralDependencyUseCase in,
                                                       std::string name) {
    return {Case::use, std::move(name), in};
}

StructuralDependencyType StructuralDependencyType::unknown() {
    return {Case::unknown, {}, StructuralDependencyUseCase::localVariable};
}

// This number is written to JSON and matched by the switch in decodeStructuralDependencyType, so
// renumbering the enumerators would break reading.
int StructuralDependencyType::number() const {
    return static_cast<int>(kind);
}

// A cast use named T reads: use(in: Ordalis.StructuralDependencyUseCase.cast, name: "T").
std::string StructuralDependencyType::description() const {
    switch (kind) {
    case Case::inheritance:
        return "inheritance";
    case Case::aggregation:
        return "aggregation(name: " + quotedText(name) + ")";
    case Case::use:
        return "use(in: Ordalis.StructuralDependencyUseCase." + std::string(rawValue(in)) +
               ", name: " + quotedText(name) + ")";
    case Case::unknown:
        return "unknown";
    }
    return {};
}

// Compares just the fields the kind uses, so fillers cannot make two inheritance values differ.
bool StructuralDependencyType::operator==(const StructuralDependencyType& other) const {
    if (kind != other.kind)
        return false;
    switch (kind) {
    case Case::aggregation:
        return canonicalEquals(name, other.name);
    case Case::use:
        return in == other.in && canonicalEquals(name, other.name);
    default:
        return true;
    }
}

std::size_t StructuralDependencyType::hash() const {
    Hasher hasher;
    hasher.combine(static_cast<std::size_t>(number()));
    // The fields fed here follow the cases in operator==; a field added to one must be added to
    // the other, or equal values could hash differently.
    if (kind == Case::use)
        hasher.combineName(rawValue(in));
    if (kind == Case::aggregation || kind == Case::use)
        hasher.combineName(name);
    return hasher.value();
}

nlohmann::json StructuralDependencyType::toJson() const {
    nlohmann::json json = nlohmann::json::object();
    json[Key::rawValue] = number();
    if (kind == Case::use)
        json[Key::useCase] = rawValue(in);
    if (kind == Case::aggregation || kind == Case::use)
        json[Key::associatedValue] = name;
    return json;
}

// The argument is ignored because every coding error maps to the same kind.
JsonError::Kind StructuralDependencyType::jsonErrorKind(CodingError) {
    return JsonError::Kind::unknownValue;
}

StructuralDependencyType decodeStructuralDependencyType(const JsonDecoder& decoder) {
    using Key = StructuralDependencyType::Key;
    // The cursor on the number is kept so that the default branch can report the fault on that
    // field and quote its value.
    const JsonDecoder rawValue = decoder.field(Key::rawValue);
    switch (rawValue.integer()) {
    case 0:
        return StructuralDependencyType::inheritance();
    case 1:
        return StructuralDependencyType::aggregation(decoder.field(Key::associatedValue).string());
    // The use case is read before the name. An unrecognised use case string is reported as
    // dataCorrupted, whereas an unrecognised kind number is unknownValue.
    case 2: {
        const StructuralDependencyUseCase in = decodeRawValue(
            decoder.field(Key::useCase), structuralDependencyUseCaseFromRawValue, "use case");
        return StructuralDependencyType::use(in, decoder.field(Key::associatedValue).string());
    }
    case 3:
        return StructuralDependencyType::unknown();
    default:
        // A number such as 7 ends here with "no case numbered 7"; fail() throws, so this branch
        // returns no value.
        rawValue.fail(StructuralDependencyType::jsonErrorKind(
                          StructuralDependencyType::CodingError::unknownValue),
                      "no case numbered " + std::to_string(rawValue.integer()));
    }
}

Result<StructuralDependencyType, JsonError>
StructuralDependencyType::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return decodeRecord(json, codingPath, decodeStructuralDependencyType);
}

Result<StructuralDependencyType, JsonError>
StructuralDependencyType::fromJsonText(std::string_view text) {
    return decodeRecordText(text, decodeStructuralDependencyType);
}

} // namespace ordalis
