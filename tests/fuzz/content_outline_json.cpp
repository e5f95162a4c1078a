// Feeds arbitrary bytes to the outline reader. An outline that reads must also write, read back
// to the same elements, write the same text again, and survive the walks of the model.
#include "content/OutlineViewModel.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool sameElements(const std::vector<pelidor::OutlineElementPtr>& a,
                  const std::vector<pelidor::OutlineElementPtr>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(*a[i] == *b[i]) || a[i]->type != b[i]->type ||
            a[i]->parentNodeIdentifier != b[i]->parentNodeIdentifier)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto outline = pelidor::OutlineViewModel::fromJsonText(text);
    if (!outline.ok())
        return 0;
    const auto written = outline.value()->toJsonText();
    if (!written.ok())
        std::abort();
    const auto reread = pelidor::OutlineViewModel::fromJsonText(written.value());
    if (!reread.ok())
        std::abort();
    const auto& a = *outline.value();
    const auto& b = *reread.value();
    if (!sameElements(a.elements, b.elements) ||
        !sameElements(a.elementsAsList, b.elementsAsList) ||
        a.elementsMovedToFramework.size() != b.elementsMovedToFramework.size())
        std::abort();
    for (const auto& [framework, elements] : a.elementsMovedToFramework) {
        const auto found = b.elementsMovedToFramework.find(framework);
        if (found == b.elementsMovedToFramework.end() || !sameElements(elements, found->second))
            std::abort();
    }
    // The list is the tree, then the moved entries; children are linked to their parents.
    auto list = a.elements;
    const auto flat = pelidor::OutlineViewModel::flatten(a.elements);
    list.insert(list.end(), flat.begin(), flat.end());
    for (const auto& [framework, elements] : a.elementsMovedToFramework)
        list.insert(list.end(), elements.begin(), elements.end());
    if (list != a.elementsAsList)
        std::abort();
    for (const auto& element : list) {
        for (const auto& child : element->children) {
            if (child->parent.lock() != element)
                std::abort();
        }
    }
    // Written again, the text is the same: nothing grows on re-saving.
    const auto again = b.toJsonText();
    if (!again.ok() || again.value() != written.value())
        std::abort();
    (void)a.description();
    return 0;
}
