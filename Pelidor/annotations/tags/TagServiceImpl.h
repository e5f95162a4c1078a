/*
 * Carries out the tag operations directly on the tag list of a shared content object, so other
 * holders of that object see each change at once. Rows are computed from that list on request and
 * are not stored. The remembered focus title ties calls together: what one operation sets decides
 * which add-element row has `shouldFocus` in rows built later.
 */
#pragma once

#include "annotations/tags/TagService.h"

#include "content/AnalysisContent.h"

#include <memory>
#include <optional>
#include <string>

namespace pelidor {

/// `TagService` over the tags of one document's content, edited in place.
class TagServiceImpl final : public TagService {
public:
    // `content` must not be null, as the operations dereference it without a check.
    explicit TagServiceImpl(std::shared_ptr<AnalysisContent> content);

    std::vector<TagCellViewModel> tagCellViewModels(const std::vector<TagPtr>& tags) const override;
    TagCellViewModel makeTagCellViewModel(const Tag& tag) const override;
    std::vector<TagCellViewModel>
    tagCellViewModels(const std::optional<std::string>& searchText) const override;
    TagAddition addTag(const std::string& title, TagOptions options) override;
    std::vector<TagCellViewModel> deleteTag(const std::string& title,
                                            TagDeletionScope scope) override;
    std::vector<TagCellViewModel> renameTag(const std::string& from,
                                            const std::string& to) override;
    std::vector<TagCellViewModel> setTagVisible(bool visible, const std::string& title) override;
    void setTagOpen(bool open, const std::string& title) override;
    TaggedElementsChange addTaggedElements(const std::vector<std::string>& elements,
                                           const std::string& title) override;
    TaggedElementsChange deleteTaggedElements(const std::vector<std::string>& elements,
                                              const std::string& title) override;
    std::vector<TagCellViewModel> renameTaggedElement(const std::string& from,
                                                      const std::string& to,
                                                      const std::string& title) override;
    std::vector<std::string>
    commonTagNames(const std::vector<std::string>& elements) const override;

    /// The title of the tag whose add-element row takes the focus next; none at first, never
    /// cleared.
    const std::optional<std::string>& currentlyEditingTagName() const {
        // The reference shows later focus changes too; copy the value to keep it.
        return m_currentlyEditingTagName;
    }

private:
    // Const although the tag returned can be changed: the constness covers the pointer to the
    // content, not the tags.
    Tag* findTag(const std::string& title) const;
    std::vector<TagCellViewModel> allRows() const;

    std::shared_ptr<AnalysisContent> m_content;
    // Kept as the caller spelled it and compared by canonical equivalence; it may name a tag that
    // does not exist.
    std::optional<std::string> m_currentlyEditingTagName;
};

} // namespace pelidor
