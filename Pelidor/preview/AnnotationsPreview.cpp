/*
 * Shows the annotation panels of one document side by side and records points to sample in them.
 * The window first changes the document through its service, moving a node and presenting a tagged
 * one, and then builds its panels over that same service. The factory reads the document, has the
 * unshown window laid out, collects the probes from the panels and hands over both. Probes are raw
 * widget pointers, so they hold for as long as the window does.
 */
#include "AnnotationsPreview.h"

#include "GraphSources.h"
#include "PreviewDocument.h"

#include "views/frameworks/FrameworksViewController.h"
#include "views/history/ActionTableViewCell.h"
#include "views/history/HistoryViewController.h"
#include "views/tags/InformationPanelTagViewController.h"
#include "views/tags/TagCell.h"
#include "views/tags/TagCloudItemView.h"
#include "views/tags/TagCloudView.h"
#include "views/tags/TagsViewController.h"
#include "views/widgets/CellOutlineView.h"
#include "views/widgets/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace pelidor::preview {

namespace {

// Owns the document's services and its panels; the panels go first.
class AnnotationsWindow final : public QWidget {
public:
    // The pointers and the queue reference are taken from `m_document`, which works because it is
    // declared, and so constructed, before them.
    explicit AnnotationsWindow(std::shared_ptr<AnalysisContent> content)
        : m_document(std::move(content))
        , m_content(&m_document.content())
        , m_history(&m_document.history())
        , m_service(&m_document.service())
        , m_mainQueue(m_document.mainQueue()) {
        // Both changes come before the panels are created, so the panels are built over the
        // document as changed.
        moveOneNode();
        presentTaggedNodes();

        auto* layout = new QHBoxLayout(this);
        tags = new TagsViewController(m_service, m_mainQueue);
        frameworks = new FrameworksViewController(m_service, m_mainQueue);
        history = new HistoryViewController(m_history);
        section = new InformationPanelTagViewController(m_service, m_mainQueue);
        // These three are fixed columns, 990 pixels together; the tag section gets what remains of
        // the 1500, less margins and spacing.
        for (QWidget* panel : std::initializer_list<QWidget*>{tags, frameworks, history}) {
            panel->setFixedWidth(330);
            layout->addWidget(panel);
        }
        auto* information = new QVBoxLayout;
        information->addWidget(section);
        // Takes up the spare height, which keeps the section at the top.
        information->addStretch(1);
        layout->addLayout(information, 1);
        resize(1500, 900);
    }
    // As child widgets the panels would otherwise be deleted by the QWidget destructor, which runs
    // after `m_document` and its services are gone.
    ~AnnotationsWindow() override {
        delete tags;
        delete frameworks;
        delete history;
        delete section;
    }

    TagsViewController* tags = nullptr;
    FrameworksViewController* frameworks = nullptr;
    HistoryViewController* history = nullptr;
    InformationPanelTagViewController* section = nullptr;

private:
    void moveOneNode() {
        // `front()` needs a root node, so without a graph or with an empty one nothing is moved.
        if (m_content->graphViewModel && !m_content->graphViewModel->nodes.empty())
            m_service->moveNodes({m_content->graphViewModel->nodes.front()}, QPointF(0, 40));
    }

    // The first entity named in a user tag.
    void presentTaggedNodes() {
        if (!m_content->graphViewModel)
            return;
        // Tag order decides first, node order second: a user tag that matches no entity is passed
        // over for the next one. Elements are compared with node titles, not ids, and the search
        // ends at the first match.
        for (const auto& tag : m_content->tags) {
            if (tag->createdByFramework)
                continue;
            for (const NodeViewModelPtr& node : m_content->graphViewModel->nodesAsList) {
                const auto& names = tag->taggedElements;
                if (node->type != NodeType::entity ||
                    std::find(names.begin(), names.end(), node->title) == names.end())
                    continue;
                // An information model the document already has is kept; a missing one is filled
                // in before the service is called.
                if (!m_content->informationViewModel)
                    m_content->informationViewModel = InformationViewModel{};
                m_service->presentNodes({node->id});
                return;
            }
        }
    }

    PreviewDocument m_document;
    AnalysisContent* m_content;
    HistoryServiceImpl* m_history;
    InteractionServiceImpl* m_service;
    MainQueueImpl& m_mainQueue;
};

void addProbes(PreviewContent& content, const AnnotationsWindow& window) {
    auto probe = [&](const char* name, const QWidget* widget, QPoint point) {
        if (widget)
            content.probes.push_back({name, widget, point});
    };
    // Stops at the first row that shows a framework tag, so there is at most one such probe. The
    // cast is unchecked and relies on the outline's cells being TagCells.
    for (int row = 0; row < window.tags->outlineView().rowCount(); ++row) {
        auto* cell = static_cast<TagCell*>(window.tags->outlineView().cell(row));
        if (cell && cell->currentViewModel() && cell->currentViewModel()->createdByFramework) {
            probe("framework_icon", &cell->isFrameworkIcon(), QPoint(8, 8));
            break;
        }
    }
    // Without a first card both history probes are left out. The cast drops const just to reach
    // `typeLabel()`.
    if (const ActionTableViewCell* card = window.history->card(0)) {
        const QWidget* badge = &const_cast<ActionTableViewCell*>(card)->typeLabel();
        probe("moved_badge", badge, QPoint(3, badge->height() / 2));
        probe("card", card, QPoint(3, 40));
    }
    const auto& chips = window.section->tagCloudView().itemViews();
    if (!chips.empty())
        probe("chip", chips.front(), QPoint(5, 18));
    probe("tag_section", window.section, QPoint(4, 30));
}

} // namespace

std::variant<PreviewContent, PreviewError> makeAnnotationsPreview(const QString& fixture) {
    auto content = readDocument(fixture.toStdString());
    if (!content.ok())
        return PreviewError{content.error()};
    auto window = std::make_unique<AnnotationsWindow>(std::move(content).value());
    // The window has not been shown yet, so styling and layout are forced here; `addProbes` reads
    // the badge's height, which depends on them.
    window->ensurePolished();
    window->layout()->activate();
    PreviewContent result;
    addProbes(result, *window);
    // Moving the pointer leaves the window object where it is, so the widgets named in the probes
    // stay valid.
    result.widget = std::move(window);
    return result;
}

} // namespace pelidor::preview
