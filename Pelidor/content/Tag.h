#pragma once

#include "content/TagOptions.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace pelidor {

/// A named group of graph nodes. Shared (`TagPtr`): the content's list holds the tag objects and
/// the tag service edits them in place. No equality: tags are found by title. Not synchronised.
class Tag final {
public:
    /// A visible, closed tag without elements, made as `options` say.
    explicit Tag(std::string title, TagOptions options = TagOptions::user());

    std::string title;
    /// False while the tag's nodes are hidden in the graph.
    bool isVisible = true;
    /// Whether the tag's row is expanded in the tags panel.
    bool isOpen = false;
    /// Node names (whole-title patterns when hiding), in insertion order.
    std::vector<std::string> taggedElements;
    /// False for a framework's companion tag.
    bool isEditable = true;
    /// True for a framework's companion tag.
    bool createdByFramework = false;

    /// {"title", "isVisible", "isOpen", "taggedElements", "isEditable", "createdByFramework"}.
    nlohmann::json toJson() const;
    /// Reads the form above; every key is required, other keys are ignored. `codingPath`
    /// leads the path of an error. Never throws.
    static ordalis::Result<std::shared_ptr<Tag>, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});
};

using TagPtr = std::shared_ptr<Tag>;

} // namespace pelidor
