/*
 * Shows a document's canvas and acts on it as a user would before sampling it. The factory checks
 * the options, reads the document, builds the window and looks up the node to select, so that bad
 * input fails before anything is shown. The rest waits in the `ready` callback: select the node,
 * type the keys, record probes and texts, then report completion. That order matters, since the
 * probe points and the zoom text are read from the canvas as the earlier steps left it.
 */
#include "CanvasPreview.h"

#include "GraphSources.h"
#include "PreviewDocument.h"

#include "views/canvas/CanvasPanelViewController.h"
#include "views/canvas/EdgeDrawModeSelectionViewController.h"
#include "views/canvas/GraphViewContainer.h"
#include "views/style/ColorProviderImpl.h"
#include "views/widgets/ClickThroughView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace pelidor::preview {

namespace {

// Owns the document's services and its canvas; the canvas goes first.
class CanvasWindow final : public QWidget {
public:
    explicit CanvasWindow(std::shared_ptr<AnalysisContent> content)
        : m_document(std::move(content)) {
        // The layer count is set before the canvas is given the provider; a document without a
        // graph leaves the provider's own count in place.
        if (m_document.content().graphViewModel)
            m_provider.setLayerCount(
                static_cast<int>(deepestLevel(*m_document.content().graphViewModel)));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        canvas =
            new CanvasPanelViewController(m_document.service(), m_provider, m_document.mainQueue());
        layout->addWidget(canvas);
        resize(1400, 900);
    }
    // The canvas was handed the service, provider and queue held by this window's members. Left to
    // the QWidget destructor, it would be deleted after those members.
    ~CanvasWindow() override { delete canvas; }

    InteractionService& service() const { return m_document.service(); }
    const AnalysisContent& content() const { return m_document.content(); }

    CanvasPanelViewController* canvas = nullptr;

private:
    PreviewDocument m_document;
    ColorProviderImpl m_provider;
};

// Compares the whole path exactly and returns the first match, or null when there is no graph or
// no such node.
NodeViewModelPtr findNode(const AnalysisContent& content, const std::string& path) {
    if (!content.graphViewModel)
        return nullptr;
    for (const NodeViewModelPtr& node : content.graphViewModel->nodesAsList)
        if (node->id.fullPath == path)
            return node;
    return nullptr;
}

// Typed as a person types: to whichever widget of the window has the focus.
void type(CanvasPanelViewController& canvas, const QString& keys) {
    // Gives the canvas the focus to begin with; after that each key goes wherever the focus then
    // is.
    canvas.setFocus(Qt::OtherFocusReason);
    for (const QChar key : keys) {
        int code = key.unicode();
        if (key == u'+')
            code = Qt::Key_Plus;
        else if (key == u'-')
            code = Qt::Key_Minus;
        // `sendEvent` delivers at once and does not take ownership, so the events can live on the
        // stack.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(key));
        // Looked up anew for each key, as an earlier one may have moved the focus, but once per
        // key, so that press and release reach the same widget. With no focus widget the canvas
        // gets both.
        QWidget* target = canvas.window()->focusWidget();
        QCoreApplication::sendEvent(target ? target : &canvas, &press);
        QCoreApplication::sendEvent(target ? target : &canvas, &release);
    }
}

void addProbes(PreviewContent& content, const CanvasWindow& window,
               const NodeViewModelPtr& selected) {
    const CanvasPanelViewController& canvas = *window.canvas;
    const GraphViewContainer& container = canvas.graphViewContainer();
    // A null widget simply yields no probe; other points are rounded to whole pixels.
    auto probe = [&](const char* name, const QWidget* widget, QPointF point) {
        if (widget)
            content.probes.push_back({name, widget, point.toPoint()});
    };
    // `viewPoint` turns graph coordinates into the container's own, so the point has to be
    // computed after the keys have been typed.
    probe("background", &container, container.viewPoint(QPointF(200.0, 200.0)));
    const auto& graph = container.viewModel();
    if (graph) {
        // Searches the top-level nodes, not the nested ones. Nodes are compared by pointer, so a
        // null `selected` excludes none.
        const auto entity = std::find_if(
            graph->nodes.begin(), graph->nodes.end(), [&](const NodeViewModelPtr& node) {
                return node->isVisible() && node->type == NodeType::entity && node != selected;
            });
        if (entity != graph->nodes.end())
            probe("entity", &container,
                  container.viewPoint(QPointF((*entity)->xPosition + (*entity)->width / 2.0,
                                              (*entity)->yPosition + (*entity)->height / 2.0)));
    }
    // `front()` needs at least one border. The point lies 1 pixel in from the left edge, halfway
    // down.
    if (!container.borderNodes().empty()) {
        const QWidget* border = container.borderNodes().front();
        probe("selected_border", border, QPointF(1.0, border->height() / 2.0));
    }
    // Counted from the right edge: a label 200 wide is sampled at (188, 12).
    if (const QLabel* minimap = canvas.minimapImageView())
        probe("minimap_ground", minimap, QPointF(minimap->width() - 12.0, 12.0));
    if (const QWidget* frame = canvas.visibleAreaFrame())
        probe("minimap_frame", frame, QPointF(frame->width() / 2.0, 1.0));
    const auto& selector = canvas.edgeDrawModeSelectionViewController();
    // The slot with the highest index is the one sampled, and its label supplies the title text
    // below.
    const QWidget& front =
        selector.optionButton(EdgeDrawModeSelectionViewController::slotCount - 1);
    probe("selector", &front, QPointF(4.0, front.height() / 2.0));
    content.texts.push_back(
        {"selector_title",
         selector.optionLabel(EdgeDrawModeSelectionViewController::slotCount - 1).text()});
    content.texts.push_back({"zoom", QString::number(canvas.zoom())});
}

} // namespace

std::variant<PreviewContent, PreviewError> makeCanvasPreview(const QStringList& arguments) {
    if (arguments.isEmpty())
        return PreviewError{"usage: pelidor-preview canvas FIXTURE.pelidor [--select ID] "
                            "[--press KEYS]"};
    QString select;
    QString keys;
    // Options come in pairs after the fixture, so names sit at 1, 3 and so on. The value is taken
    // as it is, which lets "--press -----" pass although it begins with a dash. A repeated option
    // keeps its last value.
    for (qsizetype index = 1; index < arguments.size(); index += 2) {
        if (index + 1 >= arguments.size())
            return PreviewError{"\"" + arguments[index].toStdString() + "\" needs a value"};
        if (arguments[index] == QLatin1String("--select"))
            select = arguments[index + 1];
        else if (arguments[index] == QLatin1String("--press"))
            keys = arguments[index + 1];
        else
            return PreviewError{"unknown option \"" + arguments[index].toStdString() + "\""};
    }
    // Read after the options are checked, so a mistyped option fails without loading the document.
    auto content = readDocument(arguments[0].toStdString());
    if (!content.ok())
        return PreviewError{content.error()};
    auto window = std::make_unique<CanvasWindow>(std::move(content).value());
    NodeViewModelPtr selected;
    if (!select.isEmpty()) {
        // Looked up now rather than in `ready`, which has no way to return an error.
        selected = findNode(window->content(), select.toStdString());
        if (!selected)
            return PreviewError{"no node \"" + select.toStdString() + "\" in the document"};
    }
    PreviewContent result;
    // The callback needs the window after `window` has been moved from, hence the plain pointer.
    // It stays valid while `result.widget` keeps the window alive, so `ready` must not run after
    // that.
    CanvasWindow* shown = window.get();
    result.ready = [shown, selected, keys](PreviewContent& preview,
                                           const std::function<void()>& done) {
        // Without `--select` this step is skipped, and the keys, if there are any, are still
        // typed.
        if (selected)
            shown->service().selectNodes({selected->id});
        type(*shown->canvas, keys);
        addProbes(preview, *shown, selected);
        done();
    };
    result.widget = std::move(window);
    return result;
}

} // namespace pelidor::preview
