#pragma once

#include "graph/model/NodeIdentifier.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <QPointF>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace pelidor {

/// What one undoable user action did: one of 18 cases, each a payload record whose fields are
/// stored, in declaration order, under "associatedValue", "secondAssociatedValue" and
/// "thirdAssociatedValue". The case index (0 to 17, the order of `Value`) is the stored
/// "rawValue". A value record.
struct ActionType {
    struct Moved {
        std::vector<NodeIdentifier> nodeIDs;
        QPointF byOffset;
    };
    struct Opened {
        NodeIdentifier nodeID;
    };
    struct Closed {
        NodeIdentifier nodeID;
    };
    struct Selected {
        std::vector<NodeIdentifier> elements;
    };
    struct TagAdded {
        std::string tagName;
    };
    struct TagDeleted {
        std::string tagName;
    };
    struct TagRenamed {
        std::string from;
        std::string to;
    };
    struct TagShown {
        std::string tagName;
        std::int64_t numberOfShownElements = 0;
    };
    struct TagHidden {
        std::string tagName;
        std::int64_t numberOfHiddenElements = 0;
    };
    struct TaggedElementsAdded {
        std::vector<std::string> elements;
        std::string tagName;
    };
    struct TaggedElementsDeleted {
        std::vector<std::string> elements;
        std::string tagName;
    };
    struct TaggedElementRenamed {
        std::string from;
        std::string to;
        std::string tagName;
    };
    struct FrameworkAdded {
        std::string frameworkName;
    };
    struct FrameworkRemoved {
        std::string frameworkName;
    };
    struct FrameworkRenamed {
        std::string from;
        std::string to;
    };
    struct FrameworkEntityAdded {
        std::string entityName;
        std::string to; ///< the framework's name
    };
    struct FrameworkEntityRemoved {
        std::string entityName;
        std::string frameworkName;
    };
    struct FrameworkEntityRenamed {
        std::string from;
        std::string to;
        std::string frameworkName;
    };

    /// The cases in the order of their indices.
    using Value =
        std::variant<Moved, Opened, Closed, Selected, TagAdded, TagDeleted, TagRenamed, TagShown,
                     TagHidden, TaggedElementsAdded, TaggedElementsDeleted, TaggedElementRenamed,
                     FrameworkAdded, FrameworkRemoved, FrameworkRenamed, FrameworkEntityAdded,
                     FrameworkEntityRemoved, FrameworkEntityRenamed>;
    static constexpr std::size_t caseCount = std::variant_size_v<Value>;

    /// Why a stored action could not be read. It reaches callers as an `ordalis::JsonError`
    /// whose message is `description()` (`jsonError`).
    struct CodingError {
        enum class Kind {
            unknownValue, ///< "rawValue" is not 0 to 17; `index` is the stored value
            missingValue, ///< a payload key of the case is absent or null; `index` is the case
        };
        Kind kind = Kind::unknownValue;
        std::int64_t index = 0;

        static CodingError unknownValue(std::int64_t index) { return {Kind::unknownValue, index}; }
        static CodingError missingValue(std::int64_t index) { return {Kind::missingValue, index}; }

        /// "unknownValue(18)", "missingValue(11)".
        std::string description() const;
        /// The error reported for the action object at `codingPath`: kind `unknownValue` or
        /// `valueNotFound`, message `description()`.
        ordalis::JsonError jsonError(std::string codingPath) const;

        friend bool operator==(const CodingError&, const CodingError&) = default;
    };

    template <typename Payload>
    requires std::is_constructible_v<Value, Payload&&> ActionType(Payload&& payload)
        : value(std::forward<Payload>(payload)) {}

    Value value;

    /// The case index, 0 to 17.
    int rawValue() const { return static_cast<int>(value.index()); }

    /// Same case and every payload value equal to the one in its position: strings and node
    /// identifiers by canonical equivalence, integers by value, points by x and by y exactly,
    /// lists element by element in order.
    friend bool operator==(const ActionType& a, const ActionType& b);

    /// {"rawValue": index, then the payload keys}. Fails (`invalidValue`) on a non-finite
    /// offset; nothing partial is returned. `codingPath` names the value in error messages.
    ordalis::Result<nlohmann::json, ordalis::JsonError>
    toJson(const std::string& codingPath = {}) const;
    /// Reads the form above. A missing or non-integer "rawValue" and payload values of the wrong
    /// type are the reader's errors; `CodingError`s are reported through `jsonError`. Keys the
    /// case does not use are ignored. `codingPath` leads the path of an error. Never throws.
    static ordalis::Result<ActionType, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});
};

} // namespace pelidor
