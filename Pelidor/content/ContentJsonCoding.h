#pragma once

#include "content/ActionModel.h"
#include "content/ActionType.h"
#include "content/Framework.h"
#include "content/Tag.h"

#include "graph/model/GraphJsonCoding.h"

#include <ordalis/support/JsonCoding.h>

#include <string>
#include <utility>

namespace pelidor::contentjson {

/// The JSON coders of the stored records, for use inside this library only: they throw
/// `ordalis::JsonError` on the first fault and are wrapped by the `toJson`/`fromJson` members of
/// each type, which return a `Result`. `path` is the coding path of the value, for errors.

nlohmann::json encodeActionType(const ActionType& type, const std::string& path);
ActionType decodeActionType(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeAction(const ActionModel& action, const std::string& path);
ActionModelPtr decodeAction(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeTag(const Tag& tag);
TagPtr decodeTag(const ordalis::JsonDecoder& decoder);

nlohmann::json encodeFramework(const Framework& framework);
FrameworkPtr decodeFramework(const ordalis::JsonDecoder& decoder);

using graphjson::catchingEncode;
using graphjson::prefixCodingPath;
using ordalis::decodeJsonAt;

/// The value of `result`, or its error thrown, for coders that call a `Result`-returning one.
template <typename T> T valueOrThrow(ordalis::Result<T, ordalis::JsonError>&& result) {
    if (!result.ok())
        throw std::move(result).error();
    return std::move(result).value();
}

} // namespace pelidor::contentjson
