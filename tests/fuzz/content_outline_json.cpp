// Feeds arbitrary bytes to the outline reader. An outline that reads must also write, read back
// to the same elements, and survive the walks of the model.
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
    const auto flat = pelidor::OutlineViewModel::flatten(a.elements);
    for (const auto& element : flat) {
        if (element->path() != element->name || element->depth() != 0)
            std::abort();
    }
    (void)a.description();
    return 0;
}
