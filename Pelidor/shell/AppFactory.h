#pragma once

#include "workflow/analysis/AnalysisService.h"
#include "workflow/run/AnalysisWorkflowFactory.h"

#include <memory>

class QWidget;

namespace pelidor {

class AnalysisErrorViewController;
class CrashLocationStore;
class EmailService;
class LoadingViewController;

/// The application-wide factory: a fresh analysis workflow for every run and the sheets of the
/// main window. One per process, made by `main` before any window; it outlives every document.
class AppFactory final : public AnalysisWorkflowFactory {
public:
    /// `crashLocations` is the process's one store; every analysis service writes into it.
    explicit AppFactory(CrashLocationStore& crashLocations);

    /// A workflow over new readers, analyzers, service and converters: two runs share nothing.
    /// Any thread.
    std::unique_ptr<AnalysisWorkflow> makeAnalysisWorkflow() override;
    /// The demo run's workflow over the built-in project.
    std::unique_ptr<AnalysisWorkflow> makeDemoAnalysisWorkflow() override;
    /// The analysis service a project chooser asks for targets, assembled like a run's.
    std::unique_ptr<AnalysisService> makeAnalysisService();
    /// A new loading sheet. Main thread.
    std::unique_ptr<LoadingViewController> makeSplashScreen(QWidget* parent = nullptr) const;
    /// A new error sheet whose feedback goes through `emailService` (which outlives it).
    std::unique_ptr<AnalysisErrorViewController>
    makeAnalysisErrorViewController(EmailService& emailService, QWidget* parent = nullptr) const;

private:
    CrashLocationStore& m_crashLocations;
};

} // namespace pelidor
