#include "workflow/interaction/ProjectStructureServiceImpl.h"

#include "Pelidor/content/OutlineTestSupport.h"
#include "content/AnalysisContent.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelidor;
using namespace pelidor::testing;
using Type = pelidor::ProjectStructureType;

namespace {

// App > Sources > {Car.swift > {Car, Wheel}, Bus.swift > {Bus}}.
std::shared_ptr<OutlineViewModel> sampleOutline() {
    return std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{outline(
        "App", Type::module,
        {outline(
            "Sources", Type::group,
            {outline("Car.swift", Type::sourcefile, {entityElement("Car"), entityElement("Wheel")}),
             outline("Bus.swift", Type::sourcefile, {entityElement("Bus")})})})});
}

std::shared_ptr<AnalysisContent> reopen(const AnalysisContent& content) {
    auto read = AnalysisContent::fromJsonText(content.toJsonText().value());
    EXPECT_TRUE(read.ok()) << read.error().description();
    return read.ok() ? read.value() : std::make_shared<AnalysisContent>(false);
}

} // namespace

// Saving and reopening keeps the outline working: an entity taken into a framework before saving
// goes back to the end of its own source file, in the tree the panel shows.
TEST(ReopenedDocument, EntityTakenOutOfAFrameworkReturnsToItsSourceFile) {
    auto content = std::make_shared<AnalysisContent>("/p/App.xcodeproj", "App");
    ProjectStructureServiceImpl before(content);
    before.setProjectStructureViewModel(sampleOutline());
    before.moveElements("Car", "Vehicles");

    const auto reopened = reopen(*content);
    ProjectStructureServiceImpl after(reopened);
    after.removeElements("Car", "Vehicles");
    const auto& model = *reopened->projectStructureViewModel;
    const auto& carFile = model.elements[0]->children[0]->children[0];
    EXPECT_EQ(names(carFile->children), "Wheel,Car");
    EXPECT_EQ(carFile->children.back()->path(), "App/Sources/Car.swift/Car");
    EXPECT_EQ(names(model.elements), "App");

    // Moving it again after reopening reaches the element the tree shows.
    after.moveElements("Wheel", "Vehicles");
    EXPECT_EQ(names(carFile->children), "Car");
}
