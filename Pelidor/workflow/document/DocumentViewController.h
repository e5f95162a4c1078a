#pragma once

namespace pelidor {

/// The content of a document's main window, made by the shell through
/// `AnalysisDocumentServices::makeViewController`. It shows the content's graph, or starts an
/// analysis through its interaction service when the content has none.
class DocumentViewController {
public:
    virtual ~DocumentViewController() = default;
};

} // namespace pelidor
