/*
 * Builds one widget that holds a loading sheet and an error sheet side by side, both filled with
 * fixed sample data, and returns it with a probe for each. No path here yields the error
 * alternative. The layout makes the sheets children of that widget, so they live and die with it,
 * and the probes that refer to them are of use only while it exists.
 */
#include "SheetsPreview.h"

#include "views/sheets/AnalysisErrorViewController.h"
#include "views/sheets/EmailService.h"
#include "views/sheets/LoadingViewController.h"

#include <QHBoxLayout>

namespace pelidor::preview {

namespace {

// The preview sends no e-mail.
class NoEmail final : public EmailService {
public:
    bool sendFeedbackEmail(const QString&) override { return false; }
};

} // namespace

std::variant<PreviewContent, PreviewError> makeSheetsPreview() {
    // Static because the error sheet lives on after this function returns, and the service has to
    // outlive it.
    static NoEmail noEmail;
    PreviewContent content;
    content.widget = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(content.widget.get());
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(24);
    auto* loading = new LoadingViewController;
    loading->setViewModel(LoadingViewModel::analyzation(loading_step::Analyzing{
        "/Users/someone/Projects/Kingfisher/Sources/Networking/ImageDownloader+LivePhoto.swift"}));
    row->addWidget(loading, 0, Qt::AlignTop);
    auto* error = new AnalysisErrorViewController(noEmail);
    error->setErrorViewModel(AnalysisErrorViewModel::analysisFinishedWithErrors(
        2, "Filename: Cart.swift\nFilepath: /p/Shop/Models/Cart.swift\nLine: 12\n\n"
           "Filename: Product.swift\nFilepath: /p/Shop/Models/Product.swift\nLine: 40"));
    error->updateView();
    row->addWidget(error);
    content.probes.push_back({"loading_sheet", loading, QPoint(4, 4)});
    content.probes.push_back({"error_sheet", error, QPoint(4, 4)});
    return content;
}

} // namespace pelidor::preview
