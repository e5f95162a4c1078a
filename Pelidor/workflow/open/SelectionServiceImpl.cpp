/*
 * Turns a chosen project path into a published selection of sorted target names, a default target
 * and an absolute path. `selectProject` reads the targets afresh, while `selectTarget` only
 * changes the index in the last published value. Both build a complete new value before sending
 * it, so subscribers do not see a half-made selection.
 */
#include "workflow/open/SelectionServiceImpl.h"

#include <ordalis/support/AbsolutePath.h>
#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/PathComponents.h>

#include <algorithm>
#include <cassert>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace pelidor {
namespace {

/// The text before the first "." of the last piece of `path`, empty pieces dropped.
std::optional<std::string_view> projectBaseName(std::string_view path) {
    const std::vector<std::string_view> pieces = ordalis::nonEmptyComponents(path, '/');
    if (pieces.empty())
        return std::nullopt;
    // Dropping empty parts means a leading dot is ignored: "Shop.demo.proj" gives "Shop" and
    // ".shop.proj" gives "shop".
    const std::vector<std::string_view> parts = ordalis::nonEmptyComponents(pieces.back(), '.');
    if (parts.empty())
        return std::nullopt;
    // A view into the caller's text, valid only as long as that text is.
    return parts.front();
}

std::optional<std::size_t> indexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

} // namespace

SelectionServiceImpl::SelectionServiceImpl(std::unique_ptr<AnalysisService> analysisService)
    : m_analysisService(std::move(analysisService)) {
    assert(m_analysisService != nullptr);
}

CurrentValueSubject<ProjectSelection>& SelectionServiceImpl::projectSelection() {
    return m_projectSelection;
}

AnalysisService& SelectionServiceImpl::analysisService() {
    return *m_analysisService;
}

void SelectionServiceImpl::selectProject(const std::string& chosen) {
    const std::string path = ordalis::absoluteFromWorkingFolder(chosen);
    std::vector<std::string> names = m_analysisService->targets(path);
    // Sorted on the canonical forms, equal forms kept in the reader's order.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ordalis::canonicalCompare(a, b) < 0;
    });

    ProjectSelection selection;
    if (const std::optional<std::string_view> baseName = projectBaseName(path)) {
        // Has to follow the sort and precede the move of `names`, since the index counts in sorted
        // order. For "/work/Shop.proj" with Tests, Shop, Kit, the sorted list is Kit, Shop, Tests
        // and the index is 1; without Shop it falls back to 0.
        selection.selectedTargetOptionIndex = indexOf(names, *baseName);
        if (!selection.selectedTargetOptionIndex && !names.empty())
            selection.selectedTargetOptionIndex = 0;
    }
    selection.targetOptions = std::move(names);
    selection.projectPath = path;
    m_projectSelection.send(std::move(selection));
}

void SelectionServiceImpl::selectTarget(const std::string& targetName) {
    // Works on a copy, so the published value stays unchanged until `send` replaces it.
    ProjectSelection selection = m_projectSelection.value();
    selection.selectedTargetOptionIndex = indexOf(selection.targetOptions, targetName);
    m_projectSelection.send(std::move(selection));
}

} // namespace pelidor
