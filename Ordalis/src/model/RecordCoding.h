#pragma once

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/DependencyConnection.h>
#include <ordalis/model/GenericParameter.h>
#include <ordalis/support/JsonCoding.h>
#include <ordalis/model/Location.h>
#include <ordalis/model/MethodCall.h>
#include <ordalis/model/StructuralDependencyType.h>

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

/// Runs `decode` on `json` with `codingPath` as the root path; the single place that turns a
/// thrown fault into a result.
template <typename Decode>
auto decodeRecord(const nlohmann::json& json, const std::string& codingPath, Decode&& decode)
    -> Result<std::invoke_result_t<Decode, const JsonDecoder&>, JsonError> {
    try {
        return decode(JsonDecoder(json, codingPath));
    } catch (const JsonError& error) {
        return error;
    } catch (const nlohmann::json::exception& error) {
        return JsonError{JsonError::Kind::dataCorrupted, codingPath, error.what()};
    } catch (const std::bad_alloc&) {
        return JsonError{JsonError::Kind::dataCorrupted, codingPath, "out of memory"};
    }
}

/// Parses `text` and runs `decode` on it.
template <typename Decode>
auto decodeRecordText(std::string_view text, Decode&& decode)
    -> Result<std::invoke_result_t<Decode, const JsonDecoder&>, JsonError> {
    // The parser reports its own faults as values, but not running out of memory on a huge text.
    try {
        auto parsed = parseJson(text);
        if (!parsed)
            return parsed.error();
        return decodeRecord(parsed.value(), std::string(), std::forward<Decode>(decode));
    } catch (const std::bad_alloc&) {
        return JsonError{JsonError::Kind::dataCorrupted, std::string(), "out of memory"};
    }
}

} // namespace ordalis
