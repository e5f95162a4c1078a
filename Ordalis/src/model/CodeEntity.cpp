/*
 * Implements the record of one analysed declaration: construction, replacement of its lists,
 * comparison, a readable text and JSON both ways. Equality, order and hash all handle the name
 * through the canonical helpers, so they agree on which spellings are the same name, but each
 * looks at a different set of fields. toJson and decodeCodeEntity mirror each other and must
 * change together; both fromJson functions go through the latter.
 */
#include <ordalis/model/CodeEntity.h>

#include "model/RecordCoding.h"
#include "model/RecordSupport.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ordalis {

CodeEntity::CodeEntity(std::string name, CodeEntityType type, std::optional<std::string> filename,
                       std::vector<DependencyConnection> dependencies,
                       std::vector<MethodCall> methodCalls,
                       std::vector<GenericParameter> genericParameters, bool unsure)
    : m_name(std::move(name))
    , m_type(type)
    , m_filename(std::move(filename))
    , m_dependencies(std::move(dependencies))
    , m_methodCalls(std::move(methodCalls))
    , m_genericParameters(std::move(genericParameters))
    , m_unsure(unsure) {}

std::shared_ptr<CodeEntity> CodeEntity::make(std::string name, CodeEntityType type,
                                             std::optional<std::string> filename,
                                             std::vector<DependencyConnection> dependencies,
                                             std::vector<MethodCall> methodCalls,
                                             std::vector<GenericParameter> genericParameters,
                                             bool unsure) {
    return std::make_shared<CodeEntity>(std::move(name), type, std::move(filename),
                                        std::move(dependencies), std::move(methodCalls),
                                        std::move(genericParameters), unsure);
}

// Only the name, the unknown kind and the missing file are given here; the lists and the flag come
// from the defaults of make.
std::shared_ptr<CodeEntity> CodeEntity::makeGlobal() {
    return make(std::string(globalName), CodeEntityType::unknown, std::nullopt);
}

// Replaces the whole list, as the other list setters do; nothing is merged with what was there.
void CodeEntity::setDependencies(std::vector<DependencyConnection> dependencies) {
    m_dependencies = std::move(dependencies);
}

void CodeEntity::setMethodCalls(std::vector<MethodCall> methodCalls) {
    m_methodCalls = std::move(methodCalls);
}

void CodeEntity::setGenericParameters(std::vector<GenericParameter> genericParameters) {
    m_genericParameters = std::move(genericParameters);
}

void CodeEntity::setUnsure(bool unsure) {
    m_unsure = unsure;
}

// These names take no part in equality, description or JSON, so an entity read back from JSON does
// not carry them.
void CodeEntity::setAssociatedTypes(std::vector<std::string> names) {
    m_associatedTypes = std::move(names);
}

// Generic parameters, associated types and the unsure flag are not compared. The lists are
// compared in order, so the same dependencies recorded in another order make two entities unequal.
bool CodeEntity::operator==(const CodeEntity& other) const {
    return canonicalEquals(m_name, other.m_name) && m_type == other.m_type &&
           optionalNameEquals(m_filename, other.m_filename) &&
           m_dependencies == other.m_dependencies && m_methodCalls == other.m_methodCalls;
}

// Entities of one name are ordered by their number of dependencies: `A` with one comes before `A`
// with three. Two that tie here can still differ under ==, for example in kind or file.
bool CodeEntity::operator<(const CodeEntity& other) const {
    const int order = canonicalCompare(m_name, other.m_name);
    if (order != 0)
        return order < 0;
    return m_dependencies.size() < other.m_dependencies.size();
}

// Equal entities have canonically equal names and so equal hashes, as hashed containers require.
// Because only the name goes in, replacing a list leaves the hash as it was; entities sharing a
// name collide and are told apart by ==.
std::size_t CodeEntity::hash() const {
    return canonicalHash(m_name);
}

std::string CodeEntity::description() const {
    std::string text = "\nName: " + m_name + ", Type: " + std::string(rawValue(m_type)) +
                       ", Filename: " + m_filename.value_or("");
    // Without dependencies the text ends after the first line, with no empty heading.
    if (m_dependencies.empty())
        return text;
    text += "\nDependencies: ";
    // Sorts a copy, since the method is const and the stored order counts for equality. The stable
    // sort keeps tied connections in the order they were recorded.
    std::vector<DependencyConnection> ordered = m_dependencies;
    std::stable_sort(ordered.begin(), ordered.end());
    for (const auto& connection : ordered) {
        text += "\n- " + connection.location.description() + " - " + connection.dependency + ": " +
                connection.type.description();
    }
    return text;
}

template <typename Record> static nlohmann::json encodeList(const std::vector<Record>& records) {
    // Starts as an explicit array, because a default json value is null and an empty list would be
    // written as null instead of [].
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : records)
        list.push_back(record.toJson());
    return list;
}

nlohmann::json CodeEntity::toJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["name"] = m_name;
    json["type"] = rawValue(m_type);
    // The key is left out when there is no file name, which decodeCodeEntity reads back through
    // optionalField. The other keys are written even for empty lists, and are read with field.
    if (m_filename)
        json["filename"] = *m_filename;
    json["dependencies"] = encodeList(m_dependencies);
    json["methodCalls"] = encodeList(m_methodCalls);
    json["genericParameters"] = encodeList(m_genericParameters);
    json["unsure"] = m_unsure;
    return json;
}

// The element type follows from what `decode` returns, so one template serves all three lists; the
// items keep their order.
template <typename Decode> static auto decodeList(const JsonDecoder& decoder, Decode decode) {
    std::vector<std::invoke_result_t<Decode, const JsonDecoder&>> records;
    for (const auto& item : decoder.array())
        records.push_back(decode(item));
    return records;
}

std::shared_ptr<CodeEntity> decodeCodeEntity(const JsonDecoder& decoder) {
    decoder.requireObject();
    std::string name = decoder.field("name").string();
    // The kind travels as its raw value, so renaming a raw value changes the JSON format and
    // affects files already written.
    const CodeEntityType type =
        decodeRawValue(decoder.field("type"), codeEntityTypeFromRawValue, "entity type");
    std::optional<std::string> filename;
    if (auto field = decoder.optionalField("filename"))
        filename = field->string();
    auto dependencies = decodeList(decoder.field("dependencies"), decodeDependencyConnection);
    auto methodCalls = decodeList(decoder.field("methodCalls"), decodeMethodCall);
    auto genericParameters = decodeList(decoder.field("genericParameters"), decodeGenericParameter);
    const bool unsure = decoder.field("unsure").boolean();
    return CodeEntity::make(std::move(name), type, std::move(filename), std::move(dependencies),
                            std::move(methodCalls), std::move(genericParameters), unsure);
}

Result<std::shared_ptr<CodeEntity>, JsonError> CodeEntity::fromJson(const nlohmann::json& json,
                                                                    const std::string& codingPath) {
    return decodeRecord(json, codingPath, decodeCodeEntity);
}

Result<std::shared_ptr<CodeEntity>, JsonError> CodeEntity::fromJsonText(std::string_view text) {
    return decodeRecordText(text, decodeCodeEntity);
}

} // namespace ordalis
