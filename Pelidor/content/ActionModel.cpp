/*
 * Builds and compares history entries and passes their JSON form to the shared content coders.
 */
#include "content/ActionModel.h"

#include "content/ContentJsonCoding.h"

namespace pelidor {

// `wasPersisted` is no parameter: it starts false and has to be set afterwards.
ActionModel::ActionModel(ActionType type_, Date date_, bool isUndone_,
                         std::function<void()> execute_, std::function<void()> inverse_)
    : type(std::move(type_))
    , date(date_)
    , isUndone(isUndone_)
    , execute(std::move(execute_))
    , inverse(std::move(inverse_)) {}

// Undoing an entry flips only a flag, so it still equals a copy made before.
bool operator==(const ActionModel& a, const ActionModel& b) {
    return a.type == b.type && a.date == b.date;
}

ordalis::Result<nlohmann::json, ordalis::JsonError>
ActionModel::toJson(const std::string& codingPath) const {
    return contentjson::catchingEncode(
        [&] { return contentjson::encodeAction(*this, codingPath); });
}

ordalis::Result<ActionModelPtr, ordalis::JsonError>
ActionModel::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return contentjson::decodeJsonAt(json, codingPath, contentjson::decodeAction);
}

} // namespace pelidor
