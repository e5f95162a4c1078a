#pragma once

#include "annotations/tags/TagAddition.h"
#include "annotations/tags/TagCellViewModel.h"
#include "annotations/tags/TagDeletionScope.h"
#include "annotations/tags/TaggedElementsChange.h"

#include "content/Tag.h"

#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// Creates, finds, changes and deletes the tags of one document and builds the rows of the tags
/// panel. A tag is found by title: the first of the content's list whose title equals the given
/// one (canonical equivalence, case-sensitive, no trimming). Operations that change tags return
/// the rows of all tags afterwards; none fails: unknown titles or elements change no tag (only
/// the focus title may move, as each operation says). Synchronous, no lock: one thread at a
/// time.
class TagService {
public:
    virtual ~TagService() = default;

    /// `tags` sorted by title (code-point order of the NFC forms, stable), one row each.
    virtual std::vector<TagCellViewModel>
    tagCellViewModels(const std::vector<TagPtr>& tags) const = 0;
    /// The row of one tag; its add-element row has `shouldFocus` when the tag holds the focus
    /// title.
    virtual TagCellViewModel makeTagCellViewModel(const Tag& tag) const = 0;
    /// Without a text the rows of all tags; with one the rows of the tags whose title or one of
    /// whose elements contains it, case-sensitively, a composed and a decomposed character
    /// matching each other. An empty text is contained in nothing.
    virtual std::vector<TagCellViewModel>
    tagCellViewModels(const std::optional<std::string>& searchText) const = 0;

    /// Appends a visible, closed tag without elements unless one of that title exists (a
    /// companion tag included); when appended, it takes the focus.
    virtual TagAddition addTag(const std::string& title, TagOptions options) = 0;
    /// Removes every tag of that title within `scope`; the others keep their order.
    virtual std::vector<TagCellViewModel> deleteTag(const std::string& title,
                                                    TagDeletionScope scope) = 0;
    /// Retitles the first tag titled `from` (no check that `to` is free); the focus moves to
    /// `to`, also when no tag was found.
    virtual std::vector<TagCellViewModel> renameTag(const std::string& from,
                                                    const std::string& to) = 0;
    /// Sets the visibility of the first tag of that title.
    virtual std::vector<TagCellViewModel> setTagVisible(bool visible, const std::string& title) = 0;
    /// Expands or collapses the first tag of that title; the focus moves to the title, also
    /// when no tag was found.
    virtual void setTagOpen(bool open, const std::string& title) = 0;
    /// Appends to the first tag of that title, in order, every element it did not hold before
    /// the call (so a repeat of a new element is appended twice); the focus moves to the tag
    /// when it exists.
    virtual TaggedElementsChange addTaggedElements(const std::vector<std::string>& elements,
                                                   const std::string& title) = 0;
    /// Removes from the first tag of that title every element equal to one of `elements`; the
    /// focus moves to the title, also when no tag was found.
    virtual TaggedElementsChange deleteTaggedElements(const std::vector<std::string>& elements,
                                                      const std::string& title) = 0;
    /// In the first tag of that title replaces the first element equal to `from` by `to` in
    /// place; the focus moves to the tag only when both were found.
    virtual std::vector<TagCellViewModel> renameTaggedElement(const std::string& from,
                                                              const std::string& to,
                                                              const std::string& title) = 0;
    /// The titles of the tags holding every one of `elements`, in no defined order; nothing for
    /// no elements.
    virtual std::vector<std::string>
    commonTagNames(const std::vector<std::string>& elements) const = 0;
};

} // namespace pelidor
