#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pelidor {

/// What the information panel's tag section asks of the document: the tags of the presented
/// nodes, and recorded additions and removals. Main thread.
class InformationPanelTagService {
public:
    virtual ~InformationPanelTagService() = default;

    /// The names of the presented nodes, then the titles of the tags holding all of them, sorted
    /// (code-point order); nothing is changed.
    virtual std::pair<std::vector<std::string>, std::vector<std::string>>
    tagNamesOfPresentedNodes() const = 0;
    /// Puts `names` into the tag titled `tagName`, making a user tag of that title first when
    /// there is none; both steps are recorded. A title that is blank once trimmed is refused.
    virtual void addPresentedNodes(const std::vector<std::string>& names,
                                   const std::string& tagName) = 0;
    /// Takes `names` out of the tag titled `tagName`; recorded when something was removed.
    virtual void removePresentedNodes(const std::vector<std::string>& names,
                                      const std::string& tagName) = 0;
};

} // namespace pelidor
