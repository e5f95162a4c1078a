#pragma once

namespace pelidor {

/// The window that shows an error sheet: told what the user decided. Both do nothing by default.
class AnalysisErrorViewDelegate {
public:
    virtual ~AnalysisErrorViewDelegate() = default;
    /// Dismiss the sheet and continue the run despite its errors.
    virtual void continueAnalysis() {}
    /// Dismiss the sheet.
    virtual void cancelAnalysis() {}
};

} // namespace pelidor
