/*
 * Shows the progress of a run as a status text and, for some steps, a path. `setViewModel` stores
 * the step and calls `update`, which has `textOf` turn it into a text key and an optional path,
 * then writes both to the labels. The constructor starts the animation itself, so it does not wait
 * for a first step.
 */
#include "views/sheets/LoadingViewController.h"

#include "views/widgets/ElidedLabel.h"
#include "views/widgets/AnimatedLoadingView.h"

#include "support/Localization.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pelidor {

namespace {

// The path is borrowed from the step it was made from, so this value must not outlive that step or
// be kept across a change of it.
struct StepText {
    const char* statusKey;
    const std::string* path; // shown when set
};

StepText textOf(const LoadingStep& step) {
    struct Visitor {
        StepText operator()(const loading_step::Analyzing& s) const {
            return {"loading_screen_analyzing_text", &s.filepath};
        }
        // Keeps the analysing text but gives no path, so only the path line disappears when this
        // step follows an `Analyzing` one.
        StepText operator()(const loading_step::AnalysisFinishedWithErrors&) const {
            return {"loading_screen_analyzing_text", nullptr};
        }
        StepText operator()(const loading_step::Visualizing&) const {
            return {"loading_screen_visualizing_text", nullptr};
        }
        StepText operator()(const loading_step::CalculationOfPositioning&) const {
            return {"loading_screen_positioning_text", nullptr};
        }
        StepText operator()(const loading_step::StandardFrameworks&) const {
            return {"loading_screen_frameworks_text", nullptr};
        }
        StepText operator()(const loading_step::CalculationOfMetrics&) const {
            return {"loading_screen_metrics_text", nullptr};
        }
        // The window dismisses the sheet instead of showing this step.
        StepText operator()(const loading_step::Finished&) const {
            return {"loading_screen_metrics_text", nullptr};
        }
    };
    // The visitor has no catch-all, so a new kind of step does not compile until it gets a text
    // here.
    return std::visit(Visitor{}, step);
}

} // namespace

LoadingViewController::LoadingViewController(QWidget* parent)
    : QWidget(parent)
    , m_animatedView(new AnimatedLoadingView(this))
    , m_statusTextField(new QLabel(this))
    , m_filepathTextField(new ElidedLabel(Qt::ElideMiddle, Qt::AlignCenter, this)) {
    m_filepathTextField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_statusTextField->setTextFormat(Qt::PlainText);
    m_statusTextField->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(m_animatedView, 0, Qt::AlignHCenter);
    layout->addWidget(m_statusTextField);
    layout->addWidget(m_filepathTextField);
    setMinimumWidth(420);
    // No model is set yet, so this returns at once and the labels stay empty until `setViewModel`.
    update();
    m_animatedView->setAnimated(true);
    m_animatedView->animate(0);
}

void LoadingViewController::setViewModel(LoadingViewModel viewModel) {
    m_viewModel = std::move(viewModel);
    update();
}

// Hides `QWidget::update`: a call through this class refreshes the labels, while one through a
// `QWidget` pointer only schedules a repaint.
void LoadingViewController::update() {
    if (!m_viewModel)
        return;
    const StepText text = textOf(m_viewModel->step);
    m_statusTextField->setText(trText(text.statusKey));
    // A hidden path label keeps the last path it was given.
    if (text.path)
        m_filepathTextField->setText(QString::fromStdString(*text.path));
    // A null pointer hides the line, but an empty path still counts as set: the label then stays
    // visible without text.
    m_filepathTextField->setVisible(text.path != nullptr);
}

} // namespace pelidor
