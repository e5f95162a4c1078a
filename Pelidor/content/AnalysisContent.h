#pragma once

#include "content/ActionModel.h"
#include "content/ContentChange.h"
#include "content/Framework.h"
#include "content/OutlineViewModel.h"
#include "content/Tag.h"
#include "graph/model/GraphViewModel.h"
#include "metrics/records/InformationViewModel.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>
#include <ordalis/support/Subject.h>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelidor {

/// Everything one analysis document holds. One object per open document, shared by reference
/// (`std::shared_ptr`) between the document and its per-document services, which edit it in
/// place; never copied. Not synchronised: no lock of its own.
class AnalysisContent final {
public:
    /// Empty strings, no view models, empty lists; `mock` as given (true for the demo).
    explicit AnalysisContent(bool mock);
    /// A lone path is not a demo flag.
    explicit AnalysisContent(const char*) = delete;
    /// The chosen project and target; empty source path, not a demo, no view models, empty lists.
    AnalysisContent(std::string projectPath, std::string targetName);

    AnalysisContent(const AnalysisContent&) = delete;
    AnalysisContent& operator=(const AnalysisContent&) = delete;

    /// Path of the chosen project or workspace file; "" when none.
    const std::string& projectPath() const { return m_projectPath; }
    void setProjectPath(std::string projectPath) { m_projectPath = std::move(projectPath); }
    /// Name of the analysed target; "" when none (then no analysis starts).
    const std::string& targetName() const { return m_targetName; }
    void setTargetName(std::string targetName) { m_targetName = std::move(targetName); }
    /// A further path kept with the document: "" unless read from a document, which keeps it.
    const std::string& sourcePath() const { return m_sourcePath; }
    void setSourcePath(std::string sourcePath) { m_sourcePath = std::move(sourcePath); }
    /// True for the demo document, whose runs use the demo analysis.
    bool mock() const { return m_mock; }
    void setMock(bool mock) { m_mock = mock; }

    /// The outline of modules, groups, source files and entities; null until the first run
    /// stores one (through `ProjectStructureService::setProjectStructureViewModel`). Shared with
    /// the views that show it, which see in-place edits when they reload.
    std::shared_ptr<OutlineViewModel> projectStructureViewModel;
    /// The displayed graph; absent until the first analysis run stores one. Replace it through
    /// `GraphService::setGraphViewModel`, so that the graph service drops what it derived from
    /// the previous graph.
    std::optional<GraphViewModel> graphViewModel;
    /// The metrics per node and for the project; absent until the first calculation, cleared
    /// when a run starts.
    std::optional<InformationViewModel> informationViewModel;
    /// The tags in the order of their creation.
    std::vector<TagPtr> tags;
    /// The frameworks, kept sorted by name.
    std::vector<FrameworkPtr> frameworks;
    /// The recorded user actions, newest first.
    std::vector<ActionModelPtr> history;

    /// Told after each change that a saved document must keep, on the main thread: by the
    /// history service for every recorded, undone or redone action and a cleared history, and
    /// by the interaction service when a run finishes and when metrics are merged. Edits that
    /// no one reports here are not autosaved.
    ordalis::Subject<ContentChange>& changeSubject() { return m_changeSubject; }

    /// The document form: {"projectPath", "targetName", "sourcePath", "mock", the view models
    /// that are present, "tags", "frameworks", "history"}; an absent view model is left out.
    /// Fails on the first value JSON cannot hold (a non-finite number anywhere, a null entry in
    /// a list), naming its place; nothing partial is returned.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    /// `toJson` as compact UTF-8 JSON text: the bytes of a document file.
    ordalis::Result<std::string, ordalis::JsonError> toJsonText() const;

    /// Reads the bytes of a document file: the four leading keys, "tags", "frameworks" and
    /// "history" are required; the view models are optional (absent or null: none); other keys
    /// are ignored. Every history entry comes back with `wasPersisted` true. The outline's list
    /// is rebuilt from its tree (the tree's own objects, linked to their parents) followed by
    /// the elements recorded as moved into frameworks, each linked to the tree element whose
    /// path its stored parent names (none when no element has it). Untrusted input:
    /// text that is not JSON, nested deeper than the deepest outline allows, or holds a wrong or
    /// missing value gives the error naming its place ("history[3].type"); never throws.
    static ordalis::Result<std::shared_ptr<AnalysisContent>, ordalis::JsonError>
    fromJsonText(std::string_view data);
    /// `fromJsonText` for opening a document: on failure the error's description is also
    /// logged as a warning of `pelidorLog`.
    static ordalis::Result<std::shared_ptr<AnalysisContent>, ordalis::JsonError>
    fromData(std::string_view data);

private:
    std::string m_projectPath;
    std::string m_targetName;
    std::string m_sourcePath;
    bool m_mock = false;
    ordalis::Subject<ContentChange> m_changeSubject;
};

} // namespace pelidor
