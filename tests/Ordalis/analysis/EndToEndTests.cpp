#include "Ordalis/analysis/VisitorTestSupport.h"

#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/model/CodeEntityListOperations.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace ordalis;
using namespace ordalis::testing;

namespace {

const std::filesystem::path fleet = std::filesystem::path(PELIDOR_FIXTURES_DIR) / "swift/fleet";

} // namespace

// Three files analysed one after the other and merged as the application merges a project:
// each type ends as one entity that takes its kind and file from its declaration, whichever
// file made a placeholder of it (the extension's records come first: its placeholder has fewer
// dependencies than the declaration).
TEST(EndToEnd, PlaceholdersOfOneFileMergeWithDeclarationsOfAnother) {
    SwiftSyntaxAnalyzer analyzer;
    CodeEntityList entities;
    for (const char* file : {"Vehicle.swift", "Garage.swift", "Fleet.swift"}) {
        SCOPED_TRACE(file);
        const SwiftSyntaxAnalyzerResult result = analyzer.analyze(fleet / file);
        EXPECT_TRUE(result.errors.empty());
        entities.insert(entities.end(), result.entities.begin(), result.entities.end());
    }
    EXPECT_EQ(
        dump(condensed(entities)),
        "Bool unknown Garage.swift\n"
        "Codable unknown Vehicle.swift\n"
        "Engine typealias Fleet.swift\n"
        "  -> String inheritance @Fleet.swift:5\n"
        "Garage struct Garage.swift\n"
        "  -> Vehicle use(methodParameter, \"repair(_ vehicle: Vehicle)\") @Fleet.swift:8\n"
        "  -> Truck use(cast, \"repair(_ vehicle: Vehicle)\") @Fleet.swift:9\n"
        "  -> Vehicle aggregation(\"vehicles\") @Garage.swift:2\n"
        "  -> Vehicle use(methodParameter, \"park(_ vehicle: Vehicle) -> Bool\") "
        "@Garage.swift:4\n"
        "  -> Bool use(methodParameter, \"park(_ vehicle: Vehicle) -> Bool\") "
        "@Garage.swift:4\n"
        "  -> Spot use(methodCall, \"park(_ vehicle: Vehicle) -> Bool\") @Garage.swift:5\n"
        "Global unknown -\n"
        "  -> Int use(methodParameter, \"makeFleet(size: Int) -> [Vehicle]\") @Fleet.swift:1\n"
        "  -> Vehicle use(methodParameter, \"makeFleet(size: Int) -> [Vehicle]\") "
        "@Fleet.swift:1\n"
        "Int unknown Fleet.swift\n"
        "Spot unknown Garage.swift unsure\n"
        "String unknown Fleet.swift\n"
        "Truck unknown Fleet.swift\n"
        "Vehicle class Vehicle.swift\n"
        "  -> Codable inheritance @Vehicle.swift:2\n"
        "  -> Engine aggregation(\"engine\") @Vehicle.swift:3\n"
        "  -> Engine use(methodParameter, \"init(engine: Engine)\") @Vehicle.swift:5\n");
}
