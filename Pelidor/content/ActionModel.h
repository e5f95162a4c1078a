#pragma once

#include "content/ActionType.h"
#include "support/Date.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

namespace pelidor {

/// One entry of a document's history: what was done, when, and the closures that repeat and
/// revert it. Shared (`ActionModelPtr`): the history list and the undo registrations hold the
/// same entry. Not synchronised.
class ActionModel final {
public:
    ActionModel(ActionType type, Date date, bool isUndone = false,
                std::function<void()> execute = {}, std::function<void()> inverse = {});

    ActionType type;
    /// When the action was recorded; with `type` it identifies the entry.
    Date date;
    /// True while the action is undone.
    bool isUndone = false;
    /// True for entries read from a stored document; never stored.
    bool wasPersisted = false;
    /// Performs the action (again); empty for read entries. Never stored.
    std::function<void()> execute;
    /// Reverts the action; empty for read entries. Never stored.
    std::function<void()> inverse;

    /// Equal `type` and equal `date`; the flags and closures take no part.
    friend bool operator==(const ActionModel& a, const ActionModel& b);

    /// {"type", "date" (seconds since 2001 as a number), "isUndone"}. Fails (`invalidValue`) on
    /// a non-finite number; `codingPath` names the entry in error messages.
    ordalis::Result<nlohmann::json, ordalis::JsonError>
    toJson(const std::string& codingPath = {}) const;
    /// Reads the form above; all three keys are required. The entry has `wasPersisted` false
    /// and no closures. `codingPath` leads the path of an error. Never throws.
    static ordalis::Result<std::shared_ptr<ActionModel>, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});
};

using ActionModelPtr = std::shared_ptr<ActionModel>;

} // namespace pelidor
