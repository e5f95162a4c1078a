/*
 * Edits the tag list of a document's content in place and turns it into sorted rows for the tags
 * panel. The operations match titles by canonical equivalence, change the tags found and,
 * `setTagOpen` aside, rebuild all rows from the content, so no row is kept between calls. The
 * focus title is the only state held besides the content. `makeTagCellViewModel` reads it, so an
 * operation that moves the focus has to set it before it builds its rows.
 */
#include "annotations/tags/TagServiceImpl.h"

#include "annotations/tags/NameLists.h"
#include "support/Localization.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <utility>

namespace pelidor {

namespace {

/// Whether `text` contains `needle` as canonically equivalent text: both are composed first.
/// Nothing contains the empty text.
bool canonicallyContains(const std::string& text, const std::string& needle) {
    // `find` reports position 0 for an empty needle, so without this test an empty search would
    // match every tag.
    if (needle.empty())
        return false;
    // Once both sides are composed a plain byte search is enough: an e followed by a combining
    // acute accent and the single character é become the same bytes.
    return ordalis::canonicalForm(text).find(ordalis::canonicalForm(needle)) != std::string::npos;
}

} // namespace

TagServiceImpl::TagServiceImpl(std::shared_ptr<AnalysisContent> content)
    : m_content(std::move(content)) {}

std::vector<TagCellViewModel>
TagServiceImpl::tagCellViewModels(const std::vector<TagPtr>& tags) const {
    // Sorting pointers leaves the order of `tags` untouched; they stay valid because `tags` owns
    // the objects throughout the call.
    std::vector<const Tag*> sorted;
    sorted.reserve(tags.size());
    for (const TagPtr& tag : tags)
        sorted.push_back(tag.get());
    // Renaming can leave two tags with equal titles. Being stable, the sort keeps them in list
    // order, so the first of their rows belongs to the tag that `findTag` reaches.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Tag* a, const Tag* b) {
        return ordalis::canonicalCompare(a->title, b->title) < 0;
    });
    std::vector<TagCellViewModel> rows;
    rows.reserve(sorted.size());
    for (const Tag* tag : sorted)
        rows.push_back(makeTagCellViewModel(*tag));
    return rows;
}

TagCellViewModel TagServiceImpl::makeTagCellViewModel(const Tag& tag) const {
    TagCellViewModel row;
    row.name = tag.title;
    row.enabled = tag.isVisible;
    row.open = tag.isOpen;
    // Sorts a copy, because the tag's own element order is the one kept in the content and
    // reported by `deleteTaggedElements`.
    std::vector<std::string> elements = tag.taggedElements;
    std::stable_sort(elements.begin(), elements.end(), ordalis::CanonicalLess{});
    for (std::string& element : elements) {
        row.elements.push_back(TaggedElementCellViewModel{
            std::move(element), tag.title, tag.isVisible, tag.isEditable, tag.isEditable});
    }
    if (tag.isEditable) {
        // The focus title is empty until an operation sets it, so it is tested before it is read.
        const bool focused = m_currentlyEditingTagName &&
                             ordalis::canonicalEquals(*m_currentlyEditingTagName, tag.title);
        row.newElementViewModel = NewTaggedElementCellViewModel{
            tr("tags_tab_add_element_placeholder", tag.title), tag.title, tag.isVisible, focused};
    }
    row.deleteOptionEnabled = tag.isEditable;
    row.isRenameable = tag.isEditable;
    row.createdByFramework = tag.createdByFramework;
    return row;
}

std::vector<TagCellViewModel>
TagServiceImpl::tagCellViewModels(const std::optional<std::string>& searchText) const {
    // An absent text and an empty one differ: the first gives all rows here, the second goes on
    // and matches nothing.
    if (!searchText)
        return allRows();
    std::vector<TagPtr> matching;
    for (const TagPtr& tag : m_content->tags) {
        // One hit in the title or in an element is enough, and the row then shows all elements of
        // the tag, not just those that match.
        const bool matches = canonicallyContains(tag->title, *searchText) ||
                             std::any_of(tag->taggedElements.begin(), tag->taggedElements.end(),
                                         [&](const std::string& element) {
                                             return canonicallyContains(element, *searchText);
                                         });
        if (matches)
            matching.push_back(tag);
    }
    return tagCellViewModels(matching);
}

TagAddition TagServiceImpl::addTag(const std::string& title, TagOptions options) {
    if (findTag(title))
        return {false, allRows()};
    m_content->tags.push_back(std::make_shared<Tag>(title, options));
    // Has to come before `allRows()`, or the new tag's add-element row would be built without
    // `shouldFocus`.
    m_currentlyEditingTagName = title;
    return {true, allRows()};
}

std::vector<TagCellViewModel> TagServiceImpl::deleteTag(const std::string& title,
                                                        TagDeletionScope scope) {
    std::erase_if(m_content->tags, [&](const TagPtr& tag) {
        return ordalis::canonicalEquals(tag->title, title) &&
               (scope == TagDeletionScope::allTags || tag->createdByFramework);
    });
    return allRows();
}

std::vector<TagCellViewModel> TagServiceImpl::renameTag(const std::string& from,
                                                        const std::string& to) {
    // Only the title changes; the tag keeps its place in the list, its elements and its flags.
    if (Tag* tag = findTag(from))
        tag->title = to;
    m_currentlyEditingTagName = to;
    return allRows();
}

std::vector<TagCellViewModel> TagServiceImpl::setTagVisible(bool visible,
                                                            const std::string& title) {
    if (Tag* tag = findTag(title))
        tag->isVisible = visible;
    return allRows();
}

// Returns no rows, so a caller that needs the new state has to ask for them.
void TagServiceImpl::setTagOpen(bool open, const std::string& title) {
    if (Tag* tag = findTag(title))
        tag->isOpen = open;
    m_currentlyEditingTagName = title;
}

TaggedElementsChange TagServiceImpl::addTaggedElements(const std::vector<std::string>& elements,
                                                       const std::string& title) {
    Tag* tag = findTag(title);
    if (!tag)
        return {{}, allRows()};
    // New elements are checked against this list, not against each other: for a tag holding a,
    // adding b, b, a appends b, b.
    const std::vector<std::string> before = tag->taggedElements;
    std::vector<std::string> appended;
    for (const std::string& element : elements) {
        if (!containsName(before, element))
            appended.push_back(element);
    }
    // Copies the strings, since `appended` is still needed for the result.
    tag->taggedElements.insert(tag->taggedElements.end(), appended.begin(), appended.end());
    m_currentlyEditingTagName = title;
    return {std::move(appended), allRows()};
}

TaggedElementsChange TagServiceImpl::deleteTaggedElements(const std::vector<std::string>& elements,
                                                          const std::string& title) {
    // Set before the lookup, unlike in `addTaggedElements`, so that the focus also moves for an
    // unknown title.
    m_currentlyEditingTagName = title;
    Tag* tag = findTag(title);
    if (!tag)
        return {{}, allRows()};
    std::vector<std::string> removed;
    std::vector<std::string> kept;
    // Splits the list in order: deleting a from a, b, a gives removed a, a and kept b. The tag
    // holds moved-from strings until `kept` replaces them, so rows may be built only after that.
    for (std::string& element : tag->taggedElements)
        (containsName(elements, element) ? removed : kept).push_back(std::move(element));
    tag->taggedElements = std::move(kept);
    return {std::move(removed), allRows()};
}

std::vector<TagCellViewModel> TagServiceImpl::renameTaggedElement(const std::string& from,
                                                                  const std::string& to,
                                                                  const std::string& title) {
    if (Tag* tag = findTag(title)) {
        // Stops at the first match: renaming x to z in x, y, x gives z, y, x.
        auto found = std::find_if(
            tag->taggedElements.begin(), tag->taggedElements.end(),
            [&](const std::string& element) { return ordalis::canonicalEquals(element, from); });
        if (found != tag->taggedElements.end()) {
            *found = to;
            m_currentlyEditingTagName = title;
        }
    }
    return allRows();
}

std::vector<std::string>
TagServiceImpl::commonTagNames(const std::vector<std::string>& elements) const {
    // The second accessor names a reference as its return type, so that testing a tag for each
    // element does not copy its element list.
    return titlesHoldingAll(
        elements, m_content->tags, [](const Tag& tag) { return tag.title; },
        [](const Tag& tag) -> const std::vector<std::string>& { return tag.taggedElements; });
}

// Returns null when no title matches. The pointer does not own the tag and is good only while the
// content's list, or another owner, keeps it.
Tag* TagServiceImpl::findTag(const std::string& title) const {
    for (const TagPtr& tag : m_content->tags) {
        if (ordalis::canonicalEquals(tag->title, title))
            return tag.get();
    }
    return nullptr;
}

std::vector<TagCellViewModel> TagServiceImpl::allRows() const {
    return tagCellViewModels(m_content->tags);
}

} // namespace pelidor
