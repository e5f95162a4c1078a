#pragma once

namespace pelidor {

/// Runs the analysis of the shown document again on the header's request; the main window.
class UpdateAnalysisDelegate {
public:
    virtual ~UpdateAnalysisDelegate() = default;

    virtual void updateAnalysis() = 0;
};

} // namespace pelidor
