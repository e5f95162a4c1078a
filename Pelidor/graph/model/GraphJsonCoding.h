#pragma once

#include "graph/model/AdditionalPadding.h"
#include "graph/model/GraphConstants.h"
#include "graph/model/EdgeViewModel.h"
#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeViewModel.h"

#include <ordalis/support/JsonCoding.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace pelidor::graphjson {

/// The JSON coders of the graph types, for use inside this library only: they throw
/// `ordalis::JsonError` and are wrapped by the `encode`/`decode` members of each type, which
/// return a `Result`. `path` is the coding path of the value, for error messages; `depth` counts
/// the padding triggers above the value.

nlohmann::json encodeIdentifier(const NodeIdentifier& id);
NodeIdentifier decodeIdentifier(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeNode(const NodeViewModel& node, const std::string& path, std::size_t depth);
NodeViewModelPtr decodeNode(const ordalis::JsonDecoder& decoder, std::size_t depth);

nlohmann::json encodePadding(const AdditionalPadding& padding, const std::string& path,
                             std::size_t depth);
std::shared_ptr<AdditionalPadding> decodePadding(const ordalis::JsonDecoder& decoder,
                                                 std::size_t depth);

nlohmann::json encodeEdge(const EdgeViewModel& edge);
EdgeViewModel decodeEdge(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeGraph(const GraphViewModel& graph);
GraphViewModel decodeGraph(const ordalis::JsonDecoder& decoder);

} // namespace pelidor::graphjson

namespace pelidor::graphjson {

/// `path` followed by "." and `key` ("" + key is just key).
std::string childPath(const std::string& path, std::string_view key);

/// `value` for writing under `key` of the value at `path`; a non-finite number is an
/// `invalidValue` error naming that key. The path is only built for the error, which keeps
/// writing large documents cheap.
nlohmann::json finite(double value, const std::string& path, std::string_view key);

/// The message of a position, size, offset or padding beyond `maxDrawableMagnitude`.
inline constexpr const char* outsideDrawableRange =
    "outside the drawable range (magnitude over 1e9)";

/// `finite` for a position, size, offset or padding: one beyond `maxDrawableMagnitude` is an
/// `invalidValue` error too, as the reader refuses it.
nlohmann::json drawable(double value, const std::string& path, std::string_view key);
/// A finite number within `maxDrawableMagnitude`; others are `dataCorrupted` errors.
double decodeDrawable(const ordalis::JsonDecoder& decoder);

/// Puts `codingPath`, the place of a value in an enclosing document, in front of the path of
/// `error`, which is relative to that value.
void prefixCodingPath(ordalis::JsonError& error, const std::string& codingPath);

/// `ordalis::decodeJson` of a value that stands at `codingPath` in an enclosing document.
template <typename Decode>
auto decodeAt(const nlohmann::json& json, const std::string& codingPath, Decode&& decode) {
    auto result = ordalis::decodeJson(json, std::forward<Decode>(decode));
    if (!result.ok())
        prefixCodingPath(result.error(), codingPath);
    return result;
}

/// Runs an encoder that may throw `ordalis::JsonError` and returns its value or that error.
template <typename Encode>
ordalis::Result<nlohmann::json, ordalis::JsonError> catchingEncode(Encode&& encode) {
    return ordalis::guardedDecode(
        [&]() -> ordalis::Result<nlohmann::json, ordalis::JsonError> {
            try {
                return encode();
            } catch (const ordalis::JsonError& error) {
                return error;
            }
        },
        [](ordalis::DecodeFault,
           std::string_view what) -> ordalis::Result<nlohmann::json, ordalis::JsonError> {
            return ordalis::JsonError{ordalis::JsonError::Kind::invalidValue, "",
                                      std::string(what)};
        });
}

} // namespace pelidor::graphjson
