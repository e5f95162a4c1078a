// Feeds arbitrary bytes to the document reader. A document that reads must write again, read
// back to the same records, write the same text again, and hold an outline whose list and tree
// share their elements.
#include "content/AnalysisContent.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkOutline(const pelidor::OutlineViewModel& outline) {
    std::unordered_set<const pelidor::OutlineElement*> listed;
    for (const auto& element : outline.elementsAsList)
        listed.insert(element.get());
    for (const auto& root : outline.elements)
        check(listed.contains(root.get()) && !root->parent.lock());
    for (const auto& element : pelidor::OutlineViewModel::flatten(outline.elements))
        check(listed.contains(element.get()) && element->parent.lock());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto content = pelidor::AnalysisContent::fromJsonText(text);
    if (!content.ok())
        return 0;
    const auto& read = *content.value();
    for (const auto& action : read.history)
        check(action->wasPersisted && !action->execute && !action->inverse);
    if (read.projectStructureViewModel)
        checkOutline(*read.projectStructureViewModel);
    const auto written = read.toJsonText();
    check(written.ok());
    const auto reread = pelidor::AnalysisContent::fromJsonText(written.value());
    check(reread.ok());
    const auto& again = *reread.value();
    check(again.projectPath() == read.projectPath() && again.mock() == read.mock() &&
          again.tags.size() == read.tags.size() && again.history.size() == read.history.size() &&
          again.frameworks.size() == read.frameworks.size() &&
          !again.graphViewModel == !read.graphViewModel &&
          !again.projectStructureViewModel == !read.projectStructureViewModel);
    for (std::size_t i = 0; i < read.history.size(); ++i)
        check(*again.history[i] == *read.history[i]);
    for (std::size_t i = 0; i < read.frameworks.size(); ++i)
        check(*again.frameworks[i] == *read.frameworks[i]);
    if (again.projectStructureViewModel)
        checkOutline(*again.projectStructureViewModel);
    // Saved again, the document is the same text: it never grows on re-saving.
    const auto rewritten = again.toJsonText();
    check(rewritten.ok() && rewritten.value() == written.value());
    return 0;
}
