/*
 * Stacks the loading animation above its status text in one column, starts the animation and
 * reports a probe and the text.
 */
#include "LoadingPreview.h"

#include "support/Localization.h"
#include "views/widgets/AnimatedLoadingView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pelidor::preview {

std::variant<PreviewContent, PreviewError> makeLoadingPreview(const QString&) {
    PreviewContent content;
    content.widget = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(content.widget.get());
    column->setContentsMargins(48, 32, 48, 32);
    column->setSpacing(16);
    auto* view = new AnimatedLoadingView;
    // Pinned to its size hint, the view cannot be stretched by the column, so the probe at (0, 0)
    // stays on the animation's own corner.
    view->setFixedSize(view->sizeHint());
    column->addWidget(view, 0, Qt::AlignHCenter);
    auto* status = new QLabel(trText("loading_screen_analyzing_text"));
    column->addWidget(status, 0, Qt::AlignHCenter);
    view->setAnimated(true);
    view->animate(0);
    content.probes.push_back({"loading_view", view, QPoint(0, 0)});
    content.texts.push_back({"status", status->text()});
    return content;
}

} // namespace pelidor::preview
