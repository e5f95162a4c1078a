#pragma once

#include "graph/model/NodeIdentifier.h"
#include "metrics/records/InformationViewModel.h"
#include "metrics/records/SelectedInformationViewModel.h"

#include <optional>
#include <vector>

namespace pelidor {

/// Turns a document's stored metrics into what the information panel shows for the selected
/// nodes, and remembers which nodes it presents. Touches no view; one caller at a time.
class InformationService {
public:
    virtual ~InformationService() = default;

    /// The identifiers of the last `makeSelectedInformation` call, in the order given; empty
    /// at first.
    virtual const std::vector<NodeIdentifier>& currentlyPresentedNodeIds() const = 0;

    /// Stores `ids` as the presented nodes, then builds the panel's view model: none for no id
    /// or for one id without an entry in `stored`; one node's title, type text, combined radar
    /// charts and other sets; for several ids the amount text, their de-duplicated type texts
    /// joined by "," and no sets.
    virtual std::optional<SelectedInformationViewModel>
    makeSelectedInformation(const std::vector<NodeIdentifier>& ids,
                            const InformationViewModel& stored, bool calculatingMetrics) = 0;
};

} // namespace pelidor
