/*
 * Holds the figures of one phase as plain values that start at zero, and lists them in fields(),
 * which pairs a text name with a pointer to each member. The struct itself checks nothing, so
 * keeping the counts consistent with each other is up to whoever fills it. A new member needs its
 * own entry in fields(), or it cannot be reached through that list.
 */
#pragma once

#include <quenmarkapi/RecordCoding.h>

#include <cstdint>

namespace quenmarkapi {

/// The visualisation phase of a reported run: counts and how often each hierarchy depth from 0 to
/// 9 occurs (deeper levels have no member of their own).
struct VisualizationPhaseReport {
    using Self = VisualizationPhaseReport;

    double duration = 0;
    std::int64_t numberModules = 0;
    std::int64_t numberGroups = 0;
    std::int64_t numberSourceFiles = 0;
    std::int64_t numberEntities = 0;
    // Not bounded by the ten counters that follow: a depth of 12 fits here although no counter
    // stands for it.
    std::int64_t maxHierarchyDepth = 0;
    // Separate members rather than an array, so that each depth has a name of its own in fields().
    std::int64_t frequencyHierarchyDepth0 = 0;
    std::int64_t frequencyHierarchyDepth1 = 0;
    std::int64_t frequencyHierarchyDepth2 = 0;
    std::int64_t frequencyHierarchyDepth3 = 0;
    std::int64_t frequencyHierarchyDepth4 = 0;
    std::int64_t frequencyHierarchyDepth5 = 0;
    std::int64_t frequencyHierarchyDepth6 = 0;
    std::int64_t frequencyHierarchyDepth7 = 0;
    std::int64_t frequencyHierarchyDepth8 = 0;
    std::int64_t frequencyHierarchyDepth9 = 0;

    // The tuple holds member pointers, not values, so it needs no object and one list serves every
    // instance. The names are string literals: renaming a member does not change them.
    static constexpr auto fields() {
        return std::tuple(field("duration", &Self::duration),
                          field("numberModules", &Self::numberModules),
                          field("numberGroups", &Self::numberGroups),
                          field("numberSourceFiles", &Self::numberSourceFiles),
                          field("numberEntities", &Self::numberEntities),
                          field("maxHierarchyDepth", &Self::maxHierarchyDepth),
                          field("frequencyHierarchyDepth0", &Self::frequencyHierarchyDepth0),
                          field("frequencyHierarchyDepth1", &Self::frequencyHierarchyDepth1),
                          field("frequencyHierarchyDepth2", &Self::frequencyHierarchyDepth2),
                          field("frequencyHierarchyDepth3", &Self::frequencyHierarchyDepth3),
                          field("frequencyHierarchyDepth4", &Self::frequencyHierarchyDepth4),
                          field("frequencyHierarchyDepth5", &Self::frequencyHierarchyDepth5),
                          field("frequencyHierarchyDepth6", &Self::frequencyHierarchyDepth6),
                          field("frequencyHierarchyDepth7", &Self::frequencyHierarchyDepth7),
                          field("frequencyHierarchyDepth8", &Self::frequencyHierarchyDepth8),
                          field("frequencyHierarchyDepth9", &Self::frequencyHierarchyDepth9));
    }
};

} // namespace quenmarkapi
