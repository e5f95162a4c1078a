#pragma once

namespace pelidor {

/// Which tags of a title `TagService::deleteTag` removes.
enum class TagDeletionScope {
    allTags,
    /// Only framework companion tags, so that a user's tag of the same title stays.
    createdByFramework,
};

} // namespace pelidor
