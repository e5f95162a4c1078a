/*
 * Checks how the outline is filtered by text and how entities leave it for a framework and come
 * back. Moving takes the elements of a name out of their files and records them under the
 * framework in elementsMovedToFramework, but leaves them in elementsAsList. Removing them from the
 * framework appends them to their parent again, or to the roots if the outline no longer has that
 * parent. The tests compare the whole tree as text, the record per framework and the length of the
 * flat list, since a change to one can leave another behind.
 */
#include "workflow/interaction/ProjectStructureServiceImpl.h"

#include "Pelidor/content/OutlineTestSupport.h"
#include "content/AnalysisContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace pelidor;
using namespace pelidor::testing;
using Type = pelidor::ProjectStructureType;

namespace {

// App > Sources > {Car.swift > {Car, Wheel}, Bus.swift > {Car}}, and Kit > Kit.swift > {Tool}.
std::shared_ptr<OutlineViewModel> sampleOutline() {
    // Takes the entities by value, so they can be moved into the new element.
    const auto file = [](const char* name, std::vector<OutlineElementPtr> entities) {
        return outline(name, Type::sourcefile, std::move(entities));
    };
    // Ten elements in all: App has seven with everything below it and Kit has three. Car occurs in
    // two files, so operations by name have to deal with more than one element.
    return std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{
        outline("App", Type::module,
                {outline("Sources", Type::group,
                         {file("Car.swift", {entityElement("Car"), entityElement("Wheel")}),
                          file("Bus.swift", {entityElement("Car")})})}),
        outline("Kit", Type::module, {file("Kit.swift", {entityElement("Tool")})}),
    });
}

// Every element of the tree, depth first, as "<path>", one per line.
std::string treeText(const std::vector<OutlineElementPtr>& elements) {
    // A leaf adds just its own line, because the call for its empty child list returns "".
    // Comparing this text checks order, nesting and paths together.
    std::string text;
    for (const auto& element : elements)
        text += element->path() + "\n" + treeText(element->children);
    return text;
}

// The content is declared before the service because the service is constructed from it.
struct Fixture {
    std::shared_ptr<AnalysisContent> content = std::make_shared<AnalysisContent>(false);
    ProjectStructureServiceImpl service{content};

    Fixture() { service.setProjectStructureViewModel(sampleOutline()); }
    // Requires that the content has an outline, which the constructor has set.
    OutlineViewModel& model() { return *content->projectStructureViewModel; }
};

} // namespace

TEST(ProjectStructureService, FilteredOutlineKeepsTheMatchingRootsWhole) {
    Fixture fixture;
    const auto& stored = fixture.content->projectStructureViewModel;
    // An empty text returns the stored outline itself instead of a filtered copy.
    EXPECT_EQ(fixture.service.filteredOutline(""), stored);

    // Matching looks for a part of a name and heeds upper and lower case: "ool" finds Tool, while
    // "car" finds nothing. A match at any depth keeps the root, so "Sources" gives App, and
    // ".swift" gives both.
    const struct Case {
        const char* text;
        const char* roots;
    } cases[] = {
        {"Car", "App"}, {"car", ""},        {"ool", "Kit"},        {"Kit", "Kit"},
        {"App", "App"}, {"Sources", "App"}, {".swift", "App,Kit"}, {"Nothing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto filtered = fixture.service.filteredOutline(c.text);
        ASSERT_TRUE(filtered);
        // Even where both roots match, as for ".swift", the result is a new model.
        EXPECT_NE(filtered, stored);
        EXPECT_EQ(names(filtered->elements), c.roots);
        // Each sample root has one direct child, so a count of 1 shows that the root was not
        // emptied.
        for (const auto& root : filtered->elements)
            EXPECT_EQ(root->children.size(), 1u);
        EXPECT_TRUE(filtered->elementsMovedToFramework.empty());
    }
    // The roots are the stored objects, and the content keeps its outline.
    EXPECT_EQ(fixture.service.filteredOutline("Tool")->elements[0], stored->elements[1]);
    EXPECT_EQ(stored->elements.size(), 2u);

    // A root of the same name as a matching root is kept too.
    stored->elements.push_back(outline("Kit", Type::module));
    // The added Kit has no children and cannot match "Tool" itself; sharing its name with the
    // matching root is what keeps it.
    EXPECT_EQ(names(fixture.service.filteredOutline("Tool")->elements), "Kit,Kit");

    // Without an outline the result is null, for an empty text as well.
    ProjectStructureServiceImpl empty(std::make_shared<AnalysisContent>(false));
    EXPECT_FALSE(empty.filteredOutline(""));
    EXPECT_FALSE(empty.filteredOutline("Car"));
}

TEST(ProjectStructureService, MatchesLooksAtTheDescendantsOnly) {
    Fixture fixture;
    const auto& app = fixture.model().elements[0];
    // filteredOutline("App") does keep this root, so the filter has to compare the names of the
    // roots in addition to calling matches.
    EXPECT_FALSE(fixture.service.matches(*app, "App"));
    EXPECT_TRUE(fixture.service.matches(*app, "Wheel"));
    // A leaf has no descendants and so matches nothing, not even its own name.
    EXPECT_FALSE(fixture.service.matches(*entityElement("Car"), "Car"));
}

TEST(ProjectStructureService, MovingAndRemovingEntities) {
    // Has to outlive the table below, which keeps a pointer into this string.
    const std::string original = treeText(sampleOutline()->elements);
    using Step = std::function<void(ProjectStructureServiceImpl&)>;
    // Captures by copy, because the step runs long after the parameters of this lambda are gone.
    const auto move = [](const char* entity, const char* framework) -> Step {
        return [=](ProjectStructureServiceImpl& s) { s.moveElements(entity, framework); };
    };
    const auto remove = [](const char* entity, const char* framework) -> Step {
        return [=](ProjectStructureServiceImpl& s) { s.removeElements(entity, framework); };
    };
    // Returning appends, it does not restore the old position: Car was ahead of Wheel in Car.swift
    // and comes back behind it. Tool moved twice and removed once ends up twice under Kit.swift.
    const struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* tree;       ///< the tree afterwards
        // "" means that no framework has an entry, while "UIKit:;" means that an entry exists and
        // its list is empty.
        const char* recorded;   ///< names recorded per framework, "F:a,b;"
        // Stays at 10 in these cases, because a moved element remains in the flat list and
        // returning to its file adds no second entry there.
        std::size_t listLength; ///< of elementsAsList
    } cases[] = {
        {"an unknown name changes nothing", {move("Nothing", "UIKit")}, original.c_str(), "", 10},
        {"moving takes every element of the name out of its file",
         {move("Car", "UIKit")},
         "App\nApp/Sources\nApp/Sources/Car.swift\nApp/Sources/Car.swift/Wheel\n"
         "App/Sources/Bus.swift\nKit\nKit/Kit.swift\nKit/Kit.swift/Tool\n",
         "UIKit:Car,Car;",
         10},
        {"a removed element returns at the end of its file and the entry stays []",
         {move("Car", "UIKit"), remove("Car", "UIKit")},
         "App\nApp/Sources\nApp/Sources/Car.swift\nApp/Sources/Car.swift/Wheel\n"
         "App/Sources/Car.swift/Car\nApp/Sources/Bus.swift\nApp/Sources/Bus.swift/Car\nKit\n"
         "Kit/Kit.swift\nKit/Kit.swift/Tool\n",
         "UIKit:;",
         10},
        {"moving twice, then removing, appends twice",
         {move("Tool", "Kit"), move("Tool", "Kit"), remove("Tool", "Kit")},
         "App\nApp/Sources\nApp/Sources/Car.swift\nApp/Sources/Car.swift/Car\n"
         "App/Sources/Car.swift/Wheel\nApp/Sources/Bus.swift\nApp/Sources/Bus.swift/Car\nKit\n"
         "Kit/Kit.swift\nKit/Kit.swift/Tool\nKit/Kit.swift/Tool\n",
         "Kit:;",
         10},
        {"removing from a framework without an entry changes nothing",
         {move("Tool", "Kit"), remove("Tool", "Other")},
         "App\nApp/Sources\nApp/Sources/Car.swift\nApp/Sources/Car.swift/Car\n"
         "App/Sources/Car.swift/Wheel\nApp/Sources/Bus.swift\nApp/Sources/Bus.swift/Car\nKit\n"
         "Kit/Kit.swift\n",
         "Kit:Tool;",
         10},
        {"removing keeps the other names recorded",
         {move("Tool", "Kit"), move("Wheel", "Kit"), remove("Tool", "Kit")},
         "App\nApp/Sources\nApp/Sources/Car.swift\nApp/Sources/Car.swift/Car\n"
         "App/Sources/Bus.swift\nApp/Sources/Bus.swift/Car\nKit\nKit/Kit.swift\n"
         "Kit/Kit.swift/Tool\n",
         "Kit:Wheel;",
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture fixture;
        // The steps build on each other within one fixture, so their order matters.
        for (const auto& step : c.steps)
            step(fixture.service);
        EXPECT_EQ(treeText(fixture.model().elements), c.tree);
        std::string recorded;
        // No case here has more than one framework in the record, so the text does not depend on
        // the order of the map.
        for (const auto& [framework, elements] : fixture.model().elementsMovedToFramework)
            recorded += framework + ":" + names(elements) + ";";
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(fixture.model().elementsAsList.size(), c.listLength);
    }
}

TEST(ProjectStructureService, AnElementWithoutItsParentReturnsToTheRoot) {
    // Takes Kit.swift out of the outline; the element stays alive as long as `keep` holds it.
    const auto dropKitFile = [](OutlineViewModel& model, OutlineElementPtr& keep) {
        // Takes hold of the file before the children are cleared, which could otherwise destroy it
        // at once.
        keep = model.elements[1]->children[0];
        model.elements[1]->children.clear();
        // The flat list holds the file too. Left there, it would still count as part of the
        // outline and keep the file alive.
        std::erase(model.elementsAsList, keep);
    };
    const struct Case {
        const char* what;
        // Runs between the move and the removal and breaks the link from Tool to its file in one
        // particular way.
        std::function<void(OutlineViewModel&, OutlineElement&, OutlineElementPtr&)> loseParent;
        const char* roots;
    } cases[] = {
        {"parentless",
         [](OutlineViewModel&, OutlineElement& e, OutlineElementPtr&) { e.parent.reset(); },
         "App,Kit,Tool"},
        {"parent taken out of the outline",
         [&](OutlineViewModel& m, OutlineElement&, OutlineElementPtr& keep) {
             dropKitFile(m, keep);
         },
         "App,Kit,Tool"},
        {"parent gone",
         [&](OutlineViewModel& m, OutlineElement&, OutlineElementPtr& keep) {
             dropKitFile(m, keep);
             // Gives up the last hold on the file, so the parent link of Tool leads to nothing,
             // unlike the case before, where the file still exists outside the outline.
             keep.reset();
         },
         "App,Kit,Tool"},
        {"parent path read from a document",
         [](OutlineViewModel&, OutlineElement& e, OutlineElementPtr&) {
             e.parent.reset();
             // With the link gone, the stored path is what leads back to Kit.swift, so Tool
             // returns there and the roots stay as they were.
             e.parentNodeIdentifier = NodeIdentifier{"Kit/Kit.swift"};
         },
         "App,Kit"},
        {"read parent path that no element has",
         [](OutlineViewModel&, OutlineElement& e, OutlineElementPtr&) {
             e.parent.reset();
             // A path that leads to no element counts like no parent at all, so Tool goes to the
             // roots.
             e.parentNodeIdentifier = NodeIdentifier{"Kit/Old.swift"};
         },
         "App,Kit,Tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture fixture;
        // Tool has to be out of Kit.swift before the file is dropped, or it would go with it.
        fixture.service.moveElements("Tool", "Kit");
        // Copies the pointer, which keeps Tool alive and lets the checks below compare identity
        // instead of names.
        const auto tool = fixture.model().elementsMovedToFramework.at("Kit")[0];
        // Lives until the end of the case, so a file taken out of the outline still exists during
        // the removal unless the case resets it.
        OutlineElementPtr keep;
        c.loseParent(fixture.model(), *tool, keep);
        // Measured after the parent is lost, since dropping the file shortens the list from 10 to
        // 9. The difference below is then due to the removal alone.
        const std::size_t listLength = fixture.model().elementsAsList.size();
        fixture.service.removeElements("Tool", "Kit");
        EXPECT_EQ(names(fixture.model().elements), c.roots);
        const bool atRoot = fixture.model().elements.back() == tool;
        const auto& list = fixture.model().elementsAsList;
        // Going to the roots adds an entry to the flat list, for example 9 + 1 = 10 once the file
        // has been dropped; going back to the file adds none.
        EXPECT_EQ(list.size(), listLength + (atRoot ? 1 : 0));
        // The move had left Tool in the list, so the entry added at the root is its second one.
        EXPECT_EQ(std::count(list.begin(), list.end(), tool), atRoot ? 2 : 1);
        // At the root the path is the bare name, so the former parent no longer shows in it.
        EXPECT_EQ(tool->path(), atRoot ? "Tool" : "Kit/Kit.swift/Tool");
    }
}

TEST(ProjectStructureService, WithoutAnOutlineNothingHappens) {
    auto content = std::make_shared<AnalysisContent>(false);
    ProjectStructureServiceImpl service(content);
    // Both calls must return quietly, and neither may create an outline in order to record the
    // move.
    service.moveElements("Car", "UIKit");
    service.removeElements("Car", "UIKit");
    EXPECT_FALSE(content->projectStructureViewModel);
}
