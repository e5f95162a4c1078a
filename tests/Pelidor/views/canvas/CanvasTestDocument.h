#pragma once

#include "views/canvas/CanvasPanelViewController.h"
#include "views/canvas/GraphViewContainer.h"
#include "views/style/ColorProviderImpl.h"
#include "views/style/NamedColors.h"

#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace pelidor::testing {

/// The graph stored in a document fixture (an empty one, and a failure, when it does not read).
inline GraphViewModel readFixtureGraph(const std::string& name) {
    std::ifstream file(std::string(PELIDOR_FIXTURES_DIR) + "/" + name, std::ios::binary);
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (!document.is_object() || !document.contains("graphViewModel")) {
        ADD_FAILURE() << name << " holds no graph";
        return {};
    }
    auto graph = GraphViewModel::fromJson(document["graphViewModel"], "graphViewModel");
    EXPECT_TRUE(graph.ok());
    return graph.ok() ? std::move(graph).value() : GraphViewModel{};
}

/// The names of the history entries' cases, in order.
inline std::vector<std::string> entryNames(const std::vector<ActionType>& entries) {
    static const char* const names[] = {"moved",
                                        "opened",
                                        "closed",
                                        "selected",
                                        "tagAdded",
                                        "tagDeleted",
                                        "tagRenamed",
                                        "tagShown",
                                        "tagHidden",
                                        "taggedElementsAdded",
                                        "taggedElementsDeleted",
                                        "taggedElementRenamed",
                                        "frameworkAdded",
                                        "frameworkRemoved",
                                        "frameworkRenamed",
                                        "frameworkEntityAdded",
                                        "frameworkEntityRemoved",
                                        "frameworkEntityRenamed"};
    static_assert(std::size(names) == ActionType::caseCount);
    std::vector<std::string> result;
    for (const ActionType& entry : entries)
        result.push_back(names[entry.rawValue()]);
    return result;
}

/// A mouse event as Qt delivers it to the container, at a point of the container.
inline void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Qt::MouseButtons held = Qt::NoButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        held = button;
    else if (type == QEvent::MouseMove)
        held = Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

/// A key typed on `widget` with its text.
inline void sendKey(QWidget& widget, int key, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &release);
}

/// A canvas over the real interaction service of a document holding the graph of
/// graph-small.pelidor, on a manual queue; the colour provider's appearance is `mode`.
struct CanvasDocument {
    CanvasDocument()
        : document(false) {
        document.content->graphViewModel = readFixtureGraph("graph-small.pelidor");
        provider.setLayerCount(3);
        window.resize(1000, 700);
        canvas = std::make_unique<CanvasPanelViewController>(*document.service, provider,
                                                             document.queue, &window);
        canvas->resize(1000, 700);
        // Offscreen, a popped-up menu warns that it cannot grab the keyboard.
        canvas->setMenuPresenter([this](QMenu&, QPoint at) { menuPositions.push_back(at); });
        window.show();
        document.settle();
    }
    ~CanvasDocument() { canvas.reset(); }

    GraphViewContainer& container() const { return canvas->graphViewContainer(); }
    NodeViewModelPtr node(const std::string& path) const { return document.node(path); }
    /// The container point that shows the middle of the node `path`.
    QPointF middleOf(const std::string& path) const {
        const NodeViewModelPtr found = node(path);
        return container().viewPoint(
            QPointF(found->xPosition + found->width / 2.0, found->yPosition + found->height / 2.0));
    }
    /// A container point where a click hits the node `path` (edits lay the graph out anew, and
    /// nodes may then overlap).
    QPointF pointOn(const std::string& path) const {
        const NodeViewModelPtr found = node(path);
        for (int row = 1; row < 10; ++row)
            for (int column = 1; column < 10; ++column) {
                const QPointF point(found->xPosition + found->width * column / 10.0,
                                    found->yPosition + found->height * row / 10.0);
                const NodeViewModelPtr hit = container().node(point);
                if (hit && hit->id == found->id)
                    return container().viewPoint(point);
            }
        ADD_FAILURE() << "no point hits " << path;
        return {};
    }
    std::vector<std::string> entries() {
        document.settle();
        return entryNames(document.entries());
    }

    InteractionDocument document;
    ColorMode mode = ColorMode::dark;
    ColorProviderImpl provider{[this] { return mode; },
                               [](std::string_view name) { return namedColor(name); }};
    QWidget window;
    std::unique_ptr<CanvasPanelViewController> canvas;
    std::vector<QPoint> menuPositions;
};

} // namespace pelidor::testing
