// Feeds arbitrary bytes to the workspace-contents reader. Nothing may crash, hang or throw.
#include "xcode/WorkspaceFile.h"

#include <cstdint>
#include <string_view>

namespace {

std::size_t countElements(const std::vector<ordalis::xcode::WorkspaceElement>& elements) {
    std::size_t count = elements.size();
    for (const auto& element : elements)
        count += countElements(element.children);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    if (auto workspace = ordalis::xcode::WorkspaceFile::decode(xml); workspace.ok())
        countElements(workspace->elements());
    return 0;
}
