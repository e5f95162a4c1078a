#include "PreviewView.h"

#include "LoadingPreview.h"
#include "PalettePreview.h"

namespace pelidor::preview {

// A new view: a function that builds it, and a row here.
const std::vector<PreviewView>& previewViews() {
    static const std::vector<PreviewView> views{
        {"palette", "layer colours of levels 1 to 4 (layerCount 4) and the history badges",
         PreviewView::Fixture::none, makePalettePreview},
        {"loading", "the animated loading icon", PreviewView::Fixture::none, makeLoadingPreview},
    };
    return views;
}

} // namespace pelidor::preview
