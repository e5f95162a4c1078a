#pragma once

#include "metrics/records/MetricSet.h"
#include "metrics/records/NodeInformationViewModel.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace pelidor {

/// The computed metrics of one document: per node and for the whole project. What the
/// calculator publishes after each factory pass, and what the document stores. A value.
struct InformationViewModel {
    std::vector<NodeInformationViewModel> nodeInformation;
    std::vector<MetricSetPtr> projectWideMetricSets;

    /// Folds `published` into `stored`. Every node of `stored` comes out with one entry (its
    /// type from the stored entry) whose sets are the merge of its stored and published sets;
    /// a node only in `published` keeps its published entries as they are. Project-wide sets
    /// merge the same way. The entries of stored nodes come first, in stored order, then the
    /// published-only ones in published order; readers look entries up by id.
    static InformationViewModel make(const InformationViewModel& published,
                                     const InformationViewModel& stored);

    /// Merges two lists of sets: of each identifier the set with the latest date survives (of
    /// equal dates the later in `stored` followed by `published`, so a published set beats a
    /// stored one), sorted stably by sort index.
    static std::vector<MetricSetPtr> merge(const std::vector<MetricSetPtr>& stored,
                                           const std::vector<MetricSetPtr>& published);

    /// {"nodeInformation": [...], "projectWideMetricSets": [...]}. Fails on a non-finite number
    /// or a null set, naming its place.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    ordalis::Result<std::string, ordalis::JsonError> toJsonText() const;
    /// Reads the form above, all keys required; every set is read as a plain `MetricSet`.
    /// Untrusted input: never throws, errors name the key.
    static ordalis::Result<InformationViewModel, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});
    static ordalis::Result<InformationViewModel, ordalis::JsonError>
    fromJsonText(std::string_view text);

    friend bool operator==(const InformationViewModel& a, const InformationViewModel& b);
};

} // namespace pelidor
