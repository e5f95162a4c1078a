#pragma once

#include "workflow/analysis/AnalysisService.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pelidor::testing {

/// An analysis service that only lists targets, per project path; every other path has none,
/// as when a project cannot be read. Its structures are empty and analyses find nothing.
class StubAnalysisService final : public AnalysisService {
public:
    StubAnalysisService() = default;
    explicit StubAnalysisService(std::map<std::string, std::vector<std::string>> targets)
        : m_targets(std::move(targets)) {}

    std::vector<std::string> allowedFileTypes() const override {
        return {"xcodeproj", "xcworkspace"};
    }
    ordalis::Subject<std::string>& currentFilepath() override { return m_paths; }
    std::vector<std::string> targets(const std::string& path) const override {
        const auto found = m_targets.find(path);
        return found == m_targets.end() ? std::vector<std::string>{} : found->second;
    }
    ordalis::StructureResult<ordalis::NodeList>
    projectStructure(const std::string&, const std::string&) const override {
        return ordalis::NodeList();
    }
    AnalysisResult analyzeDependencies(const ordalis::NodeList&, const std::string&) override {
        return {};
    }

private:
    std::map<std::string, std::vector<std::string>> m_targets;
    ordalis::Subject<std::string> m_paths;
};

} // namespace pelidor::testing
