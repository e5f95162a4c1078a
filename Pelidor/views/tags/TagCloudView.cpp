/*
 * Owns the chips and regroups them into freshly made row widgets whenever titles are added or the
 * width changes. A rebuild moves the chips out of the old rows, deletes those, splits the chips by
 * their current widths and puts the new rows into the stack. Resizes pass through a throttle kept
 * in two flags: one says a delayed step is queued, the other that a resize arrived while it was.
 */
#include "views/tags/TagCloudView.h"

#include "support/MainQueue.h"
#include "views/tags/TagCloudItemView.h"
#include "views/tags/TagCloudRows.h"
#include "views/widgets/StackView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace pelidor {

namespace {

constexpr double resizeRebuildSeconds = 0.2;

} // namespace

TagCloudView::TagCloudView(MainQueue& mainQueue, QWidget* parent)
    : QWidget(parent)
    , m_mainQueue(mainQueue)
    , m_rowStackView(new StackView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_rowStackView);
    m_rowStackView->stackLayout().setSpacing(0);
}

// Existing chips stay, and a repeated title gets another chip. The delegate is read here, so it
// has to be set before this call to reach these chips.
void TagCloudView::update(const std::vector<std::string>& titles) {
    for (const auto& title : titles)
        m_itemViews.push_back(new TagCloudItemView({title}, m_delegate, this));
    // Set even for an empty list, so later resizes then rebuild the single empty row.
    m_filled = true;
    buildRows();
}

void TagCloudView::buildRows() {
    clearRows();
    makeRows();
    for (QWidget* row : m_rows)
        m_rowStackView->addArrangedSubview(row);
}

void TagCloudView::clearRows() {
    // The chips outlive their rows.
    for (TagCloudItemView* chip : m_itemViews)
        chip->setParent(this);
    // Deleting a row also deletes the children still in it, here its spacer.
    for (QWidget* row : m_rows)
        delete row;
    m_rows = {makeRow()};
}

// Needs the empty row that `clearRows` leaves: the first group goes into it, and a new row is made
// for each further group.
void TagCloudView::makeRows() {
    std::vector<TagCloudChipWidth> widths;
    widths.reserve(m_itemViews.size());
    for (const TagCloudItemView* chip : m_itemViews)
        widths.push_back({static_cast<double>(chip->width()), chip->naturalWidth()});
    const auto split = tagCloudRows(widths, width());
    for (std::size_t index = 0; index < split.size(); ++index) {
        if (index > 0)
            m_rows.push_back(makeRow());
        auto* layout = static_cast<QHBoxLayout*>(m_rows.back()->layout());
        for (const std::size_t chip : split[index]) {
            layout->addWidget(m_itemViews[chip]);
            // Reparenting in `clearRows` hid the chip, so it has to be shown again.
            m_itemViews[chip]->show();
        }
        // The spacer: an empty view that takes what the chips leave.
        auto* spacer = new QWidget;
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout->addWidget(spacer);
    }
}

QWidget* TagCloudView::makeRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return row;
}

void TagCloudView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An empty cloud (no service to fill it) keeps no rows at all.
    if (m_filled)
        resized();
}

// Rebuilds at once if no step is queued, otherwise only notes the resize. With resizes at 0, 50
// and 120 ms, rows are built at 0 and again at about 200 ms; if nothing follows, the step at about
// 400 ms finds nothing to do.
void TagCloudView::resized() {
    if (m_resizeStepQueued) {
        m_resizedSinceStep = true;
        return;
    }
    buildRows();
    m_resizeStepQueued = true;
    m_resizedSinceStep = false;
    // The cloud may be destroyed before the step runs; the guarded pointer is null then.
    m_mainQueue.asyncAfter(resizeRebuildSeconds, [cloud = QPointer<TagCloudView>(this)] {
        if (cloud)
            cloud->resizeStepDue();
    });
}

void TagCloudView::resizeStepDue() {
    // Cleared before `resized` is called, which would otherwise just note the resize and never
    // queue another step.
    m_resizeStepQueued = false;
    // The last size of a resize gets its rows once the resizing stops.
    if (m_resizedSinceStep)
        resized();
}

} // namespace pelidor
