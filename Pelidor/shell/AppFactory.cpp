/*
 * Puts the concrete readers, analyzers and converters together behind the interfaces that the rest
 * of the program uses. A workflow gets its own service from `makeAnalysisService`, and the objects
 * built here are new at each call. The one thing handed on from call to call is the reference to
 * the crash-location store, which must therefore outlive the services.
 */
#include "shell/AppFactory.h"

#include "views/sheets/AnalysisErrorViewController.h"
#include "views/sheets/LoadingViewController.h"
#include "workflow/analysis/AnalysisServiceImpl.h"
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"
#include "workflow/run/AnalysisWorkflowImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>

namespace pelidor {

AppFactory::AppFactory(CrashLocationStore& crashLocations)
    : m_crashLocations(crashLocations) {}

std::unique_ptr<AnalysisService> AppFactory::makeAnalysisService() {
    // The service asks the readers in this order.
    std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers;
    readers.push_back(std::make_unique<ordalis::XcodeProjectAnalyzer>());
    readers.push_back(std::make_unique<ordalis::XcodeWorkspaceAnalyzer>());
    // The service gets a function instead of an analyzer, so it can make a separate analyzer
    // whenever it needs one.
    return std::make_unique<AnalysisServiceImpl>(
        std::move(readers), [] { return std::make_unique<ordalis::SwiftSyntaxAnalyzer>(); },
        m_crashLocations);
}

std::unique_ptr<AnalysisWorkflow> AppFactory::makeAnalysisWorkflow() {
    return std::make_unique<AnalysisWorkflowImpl>(makeAnalysisService(),
                                                  std::make_unique<ProjectHierarchyConverterImpl>(),
                                                  std::make_unique<TrackingDataConverterImpl>());
}

// Bypasses `makeAnalysisService`, so this factory's crash-location store is not passed to the
// demo.
std::unique_ptr<AnalysisWorkflow> AppFactory::makeDemoAnalysisWorkflow() {
    return AnalysisWorkflowImpl::makeDemo();
}

// Given a parent, the caller must destroy or release the result before the parent goes: a Qt
// parent deletes its children, and the unique_ptr would delete the sheet again.
std::unique_ptr<LoadingViewController> AppFactory::makeSplashScreen(QWidget* parent) const {
    return std::make_unique<LoadingViewController>(parent);
}

std::unique_ptr<AnalysisErrorViewController>
AppFactory::makeAnalysisErrorViewController(EmailService& emailService, QWidget* parent) const {
    return std::make_unique<AnalysisErrorViewController>(emailService, parent);
}

} // namespace pelidor
