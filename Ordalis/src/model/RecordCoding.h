#pragma once

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/DependencyConnection.h>
#include <ordalis/model/GenericParameter.h>
#include <ordalis/model/Location.h>
#include <ordalis/model/MethodCall.h>
#include <ordalis/model/StructuralDependencyType.h>
#include <ordalis/support/JsonCoding.h>

#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace ordalis {

/// Readers of the records' JSON forms over a cursor. They throw `JsonError` on the first fault;
/// only the exported `fromJson` functions call them, and those catch.
Location decodeLocation(const JsonDecoder& decoder);
StructuralDependencyType decodeStructuralDependencyType(const JsonDecoder& decoder);
DependencyConnection decodeDependencyConnection(const JsonDecoder& decoder);
MethodCall decodeMethodCall(const JsonDecoder& decoder);
GenericParameter decodeGenericParameter(const JsonDecoder& decoder);
std::shared_ptr<CodeEntity> decodeCodeEntity(const JsonDecoder& decoder);

/// A string naming a case through `fromRawValue`; any other string is `dataCorrupted`.
template <typename FromRawValue>
auto decodeRawValue(const JsonDecoder& decoder, FromRawValue fromRawValue, std::string_view what) {
    const std::string raw = decoder.string();
    auto value = fromRawValue(raw);
    if (!value)
        decoder.fail(JsonError::Kind::dataCorrupted,
                     "no " + std::string(what) + " \"" + raw + "\"");
    return *value;
}

/// Runs `decode` on `json` with `codingPath` as the root path.
template <typename Decode>
auto decodeRecord(const nlohmann::json& json, const std::string& codingPath, Decode&& decode) {
    return decodeJsonAt(json, codingPath, std::forward<Decode>(decode));
}

/// Parses `text` and runs `decode` on it.
template <typename Decode> auto decodeRecordText(std::string_view text, Decode&& decode) {
    return decodeJson(text, std::forward<Decode>(decode));
}

} // namespace ordalis
