/*
 * Builds a tag from its title and options, leaving the other members at their defaults, and hands
 * both JSON directions to contentjson, whose encodeTag and decodeTag handle the stored form.
 */
#include "content/Tag.h"

#include "content/ContentJsonCoding.h"

namespace pelidor {

Tag::Tag(std::string title_, TagOptions options)
    : title(std::move(title_))
    , isEditable(options.isEditable)
    , createdByFramework(options.createdByFramework) {}

nlohmann::json Tag::toJson() const {
    return contentjson::encodeTag(*this);
}

ordalis::Result<TagPtr, ordalis::JsonError> Tag::fromJson(const nlohmann::json& json,
                                                          const std::string& codingPath) {
    return contentjson::decodeJsonAt(json, codingPath, contentjson::decodeTag);
}

} // namespace pelidor
