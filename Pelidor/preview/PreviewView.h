#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pelidor::preview {

/// A point of a preview that the screenshot tests look at, in `widget`'s coordinates.
struct PreviewProbe {
    std::string name;
    const QWidget* widget = nullptr;
    QPoint point;
};

/// A text a preview shows, named, that the screenshot tests read instead of the pixels.
struct PreviewText {
    std::string name;
    QString text;
};

/// A built preview: the window's content and its probes (whose widgets it owns).
struct PreviewContent {
    std::unique_ptr<QWidget> widget;
    std::vector<PreviewProbe> probes;
    std::vector<PreviewText> texts;
    /// When set, the probes and texts are printed only once it calls `done`, after it filled
    /// them (for a view that shows its content later than its window).
    std::function<void(PreviewContent& content, std::function<void()> done)> ready;
};

/// Why a preview could not be built (a fixture that does not read, for example).
struct PreviewError {
    std::string message;
};

/// One view that `pelidor-preview VIEW [ARGUMENTS...]` can show.
struct PreviewView {
    /// What follows the view's name: nothing, at most one fixture, one fixture, or one or more
    /// arguments that the view reads itself.
    enum class Fixture { none, optional, required, arguments };

    const char* name;
    const char* summary;
    Fixture fixture;
    /// Builds the view from the arguments after its name (the fixture path, if any). Runs on the
    /// main thread after the dark appearance is applied.
    std::function<std::variant<PreviewContent, PreviewError>(const QStringList& arguments)> build;
};

/// Every view the tool shows, in the order the usage lists them.
const std::vector<PreviewView>& previewViews();

} // namespace pelidor::preview
