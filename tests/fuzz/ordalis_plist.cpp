// Feeds arbitrary bytes to the property-list parser and, when they parse, to the project-file
// decoder and the group-tree walk of the project reader. Nothing may crash, hang or throw.
#include "xcode/PlistParser.h"
#include "xcode/ProjectFile.h"

#include <ordalis/structure/XcodeProjectAnalyzer.h>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!ordalis::xcode::parsePlist(text).ok())
        return 0;
    // Synchronized folders would list the disk; the fuzzer stays off it.
    if (text.find("Synchronized") != std::string_view::npos)
        return 0;
    auto project = ordalis::xcode::ProjectFile::decode(text, "/nonexistent/ordalis-fuzz");
    if (!project.ok())
        return 0;
    for (const auto* target : project->nativeTargets()) {
        if (auto files = project->sourceFiles(*target); files.ok()) {
            for (const auto* file : files.value())
                ordalis::xcode::ancestorPaths(*file);
        }
    }
    for (const auto* group : project->groups())
        ordalis::XcodeProjectAnalyzer::groupNode(*group);
    return 0;
}
