/*
 * Holds the table that maps a view's name to its summary, the arguments it takes and the function
 * that builds it. Builders that take the argument list are entered directly; the others are
 * wrapped in a lambda that passes on the first argument or none.
 */
#include "PreviewView.h"

#include "AnnotationsPreview.h"
#include "CanvasPreview.h"
#include "GraphPreview.h"
#include "LoadingPreview.h"
#include "PanelsPreview.h"
#include "PalettePreview.h"
#include "SheetsPreview.h"

namespace pelidor::preview {

// A new view: a function that builds it, and a row here.
const std::vector<PreviewView>& previewViews() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and its rows. The lambdas use value(0), which gives an empty string when there is
    // no argument, where indexing an empty list would be invalid.
    static const std::vector<PreviewView> views{
        {"palette", "layer colours of levels 1 to 4 (layerCount 4) and the history badges",
         PreviewView::Fixture::none,
         [](const QStringList& arguments) { return makePalettePreview(arguments.value(0)); }},
        {"loading", "the animated loading icon", PreviewView::Fixture::none,
         [](const QStringList& arguments) { return makeLoadingPreview(arguments.value(0)); }},
        {"sheets", "the loading sheet while a file is analysed and the error sheet of a run",
         PreviewView::Fixture::none, [](const QStringList&) { return makeSheetsPreview(); }},
        {"graph",
         "a rendered graph: FIXTURE.pelidor, or PROJECT TARGET [--open DEPTH] through the "
         "analysis workflow",
         PreviewView::Fixture::arguments, makeGraphPreview},
        {"annotations",
         "the tags, frameworks and history panels and the information panel's tag section of "
         "FIXTURE.pelidor",
         PreviewView::Fixture::required,
         [](const QStringList& arguments) { return makeAnnotationsPreview(arguments.value(0)); }},
        {"canvas",
         "the canvas panel of FIXTURE.pelidor [--select ID] [--press KEYS]: minimap, edge "
         "selector, the selection",
         PreviewView::Fixture::arguments, makeCanvasPreview},
        {"panels",
         "the header, navigation and information panels of FIXTURE.pelidor --select NODE_ID, "
         "the node presented once the metrics are calculated",
         PreviewView::Fixture::arguments, makePanelsPreview},
    };
    return views;
}

} // namespace pelidor::preview
