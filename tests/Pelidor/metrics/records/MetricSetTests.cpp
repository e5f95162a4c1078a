/*
 * Checks metrics, plain metric sets and radar chart sets: what equality and ordering look at, what
 * is written to JSON, and how bad input or unwritable numbers are reported. A radar set is a
 * metric set with extra chart fields, and several tests go through the base type to show which of
 * its data is kept there. The helpers number and radarSet supply the sample data, and the failure
 * tests compare both the error kind and the path to the faulty value.
 */
#include "metrics/records/MetricSet.h"
#include "metrics/records/RadarChartRepresentableMetricSet.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelidor {
namespace {

Metric number(const std::string& name, double value) {
    return Metric{name, name + " says", value, std::nullopt};
}

// Two rows of three metrics, matching three axis labels and two legend entries. No date is passed,
// since the set takes the time of its making, so two calls can give sets with different dates.
RadarChartMetricSetPtr radarSet() {
    return std::make_shared<const RadarChartRepresentableMetricSet>(
        "ContentFactory", MetricSetSortIndex::contentAll, "title",
        std::vector<std::vector<Metric>>{{number("a", 1), number("b", 2), number("c", 3)},
                                         {number("d", 4), number("e", 5), number("f", 6)}},
        std::vector<std::string>{"x", "y", "z"}, std::vector<std::string>{"direct", "total"},
        std::vector<std::string>{"#00FF00", "#FF0000"},
        std::vector<std::string>{"#00FF00", "#FF0000"});
}

// An absent part leaves out its key, while a present one is written even if it is 0.0 or an empty
// text. Testing the value itself instead of its presence would lose both.
TEST(MetricTests, WritesOnlyThePartsItHasAndReadsBackEqual) {
    struct Case {
        const char* name;
        Metric metric;
        const char* json;
    } cases[] = {
        {"neither value nor text",
         {"n", "d", std::nullopt, std::nullopt},
         R"({"description":"d","name":"n"})"},
        {"zero is written",
         {"n", "d", 0.0, std::nullopt},
         R"({"description":"d","name":"n","value":0.0})"},
        {"text only",
         {"n", "d", std::nullopt, "t"},
         R"({"description":"d","name":"n","textValue":"t"})"},
        {"both",
         {"n", "d", 2.5, ""},
         R"({"description":"d","name":"n","textValue":"","value":2.5})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto json = c.metric.toJson();
        ASSERT_TRUE(json.ok());
        // The exact text can be compared because nlohmann::json keeps object keys in alphabetical
        // order, whatever order they were added in. Floating-point numbers keep their fraction,
        // hence 0.0 and not 0.
        EXPECT_EQ(json->dump(), c.json);
        const auto read = Metric::fromJson(*json);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(*read, c.metric);
    }
}

// Equality and ordering look at different things: equality at the identifier and metrics, ordering
// at the sort index. Two sets can therefore be unequal and still have no order between them, so a
// container ordered by < would take them for duplicates.
TEST(MetricSetTests, EqualityIgnoresDateSortIndexAndRadarFields) {
    const auto a = std::make_shared<const MetricSet>("id", Date{1.0}, MetricSetSortIndex::ccd,
                                                     std::vector<Metric>{number("a", 1)});
    const auto b = std::make_shared<const MetricSet>("id", Date{9.0}, MetricSetSortIndex::edgesAll,
                                                     std::vector<Metric>{number("a", 1)});
    // Differs from a only in the value of its metric.
    const auto other = std::make_shared<const MetricSet>("id", Date{1.0}, MetricSetSortIndex::ccd,
                                                         std::vector<Metric>{number("a", 2)});
    EXPECT_EQ(*a, *b);
    EXPECT_NE(*a, *other);
    // Equal sort index: neither less nor greater, even when not equal.
    EXPECT_FALSE(*a < *other);
    EXPECT_FALSE(*other < *a);
    EXPECT_TRUE(*a <= *other && *a >= *other);
    // The sort index decides, with edgesAll before ccd. By date the order would be the reverse,
    // since b has 9 and a has 1.
    EXPECT_TRUE(*b < *a);
    EXPECT_TRUE(*a > *b);

    const auto radar = radarSet();
    // Shares the identifier and metrics with the radar set but has another date and sort index and
    // no chart fields, so equality here shows that none of these count.
    const auto plain = std::make_shared<const MetricSet>(
        "ContentFactory", Date{0.0}, MetricSetSortIndex::content, radar->metrics());
    EXPECT_EQ(*radar, *plain);
}

TEST(MetricSetTests, RadarSetFlattensItsRowsAndIsDatedWhenMade) {
    // Taken before the set is made, so that its date must lie between this moment and the one read
    // after it. Both bounds are inclusive because two readings of the clock can be equal.
    const Date before = Date::now();
    const auto set = radarSet();
    EXPECT_GE(set->calculationDate(), before);
    EXPECT_LE(set->calculationDate(), Date::now());
    std::string names;
    for (const auto& metric : set->metrics())
        names += metric.name;
    // Rows are joined one after the other: a, b, c from the first, then d, e, f from the second.
    EXPECT_EQ(names, "abcdef");
}

TEST(MetricSetTests, RadarSetWrittenAndReadBackIsAPlainSet) {
    // Kept in one variable because the date is compared below, and a second radarSet() could carry
    // a later one.
    const auto set = radarSet();
    const auto json = set->toJson();
    ASSERT_TRUE(json.ok());
    // Only the base keys are written: identifier, calculationDate, sortIndex and metrics. The
    // chart fields are lost on writing.
    EXPECT_EQ(json->size(), 4u);
    const auto read = MetricSet::fromJson(*json);
    ASSERT_TRUE(read.ok());
    const MetricSet& plain = **read;
    // The cast gives null when the object is not a radar set, which shows that reading through
    // MetricSet builds the base type.
    EXPECT_EQ(dynamic_cast<const RadarChartRepresentableMetricSet*>(&plain), nullptr);
    EXPECT_EQ(plain.identifier(), "ContentFactory");
    EXPECT_EQ(plain.calculationDate(), set->calculationDate());
    EXPECT_EQ(plain.sortIndex(), MetricSetSortIndex::contentAll);
    EXPECT_EQ(plain.metrics(), set->metrics());
}

TEST(MetricSetTests, RadarSetReadDirectlyKeepsItsRadarFields) {
    // Writing gives just the base keys, so the chart keys have to be added by hand before the set
    // can be read as a radar set.
    nlohmann::json json = *radarSet()->toJson();
    json["title"] = "t";
    // One row with one metric, which disagrees with the six under the metrics key. The size checks
    // below thus show that metrics is read from its own key and not flattened from these rows.
    json["metricDataSets"] = {{{{"name", "a"}, {"description", "d"}, {"value", 1}}}};
    json["xAxisLabels"] = {"x"};
    json["legendEntries"] = {"l"};
    json["borderColors"] = {"#000000"};
    json["fillColors"] = {"#FFFFFF"};
    const auto read = RadarChartRepresentableMetricSet::fromJson(json);
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_EQ((*read)->title(), "t");
    EXPECT_EQ((*read)->metricDataSets().size(), 1u);
    EXPECT_EQ((*read)->fillColorHexValues(), std::vector<std::string>{"#FFFFFF"});
    EXPECT_EQ((*read)->metrics().size(), 6u); // the base keys read as for a plain set

    // The chart keys are required when reading directly. The second argument is the path of the
    // object itself, and as a missing key is reported on the object that lacks it, the path stays
    // sets[0].
    json.erase("fillColors");
    const auto missing = RadarChartRepresentableMetricSet::fromJson(json, "sets[0]");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind, ordalis::JsonError::Kind::keyNotFound);
    EXPECT_EQ(missing.error().codingPath, "sets[0]");
}

TEST(MetricSetTests, BadInputFailsNamingTheKey) {
    const nlohmann::json valid = {
        {"identifier", "id"},
        {"calculationDate", 12.5},
        {"sortIndex", 3},
        {"metrics", {{{"name", "n"}, {"description", "d"}, {"value", 1}}}}};
    // Each case below changes one key of this object, so it must be readable itself, or the cases
    // would fail for another reason.
    ASSERT_TRUE(MetricSet::fromJson(valid).ok());
    using Kind = ordalis::JsonError::Kind;
    // A sort index of 8 or -1 is a whole number without a matching value, so the data counts as
    // corrupted. A fraction or a text is already the wrong type.
    struct Case {
        const char* name;
        const char* key;
        nlohmann::json value; // null: the key is removed
        Kind kind;
        const char* path;
    } cases[] = {
        {"sortIndex 8", "sortIndex", 8, Kind::dataCorrupted, "sortIndex"},
        {"sortIndex -1", "sortIndex", -1, Kind::dataCorrupted, "sortIndex"},
        {"sortIndex fraction", "sortIndex", 1.5, Kind::typeMismatch, "sortIndex"},
        {"sortIndex text", "sortIndex", "3", Kind::typeMismatch, "sortIndex"},
        {"no identifier", "identifier", nullptr, Kind::keyNotFound, ""},
        {"identifier number", "identifier", 1, Kind::typeMismatch, "identifier"},
        {"no date", "calculationDate", nullptr, Kind::keyNotFound, ""},
        {"date text", "calculationDate", "2001", Kind::typeMismatch, "calculationDate"},
        {"metrics object", "metrics", nlohmann::json::object(), Kind::typeMismatch, "metrics"},
        {"metric without name",
         "metrics",
         {{{"description", "d"}}},
         Kind::keyNotFound,
         "metrics[0]"},
        {"metric value text",
         "metrics",
         {{{"name", "n"}, {"description", "d"}, {"value", "1"}}},
         Kind::typeMismatch,
         "metrics[0].value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that changes do not add up.
        nlohmann::json json = valid;
        if (c.value.is_null())
            json.erase(c.key);
        else
            json[c.key] = c.value;
        const auto read = MetricSet::fromJson(json);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, c.kind);
        EXPECT_EQ(read.error().codingPath, c.path);
        // The description has to name the key even where the path is empty, as for a missing
        // identifier.
        EXPECT_NE(read.error().description().find(c.key), std::string::npos)
            << read.error().description();
    }
    EXPECT_FALSE(MetricSet::fromJson(nlohmann::json::array()).ok());
}

// JSON can hold neither NaN nor infinity, so writing reports the offending number by its path. The
// NaN is in the second metric, which gives index 1, and the date is checked even when there are no
// metrics.
TEST(MetricSetTests, WritingANonFiniteNumberFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        MetricSetPtr set;
        const char* path;
    } cases[] = {
        {"NaN value",
         std::make_shared<const MetricSet>("id", Date{0.0}, MetricSetSortIndex::ccd,
                                           std::vector<Metric>{number("a", 1), number("b", nan)}),
         "metrics[1].value"},
        {"infinite date",
         std::make_shared<const MetricSet>("id", Date{inf}, MetricSetSortIndex::ccd,
                                           std::vector<Metric>{}),
         "calculationDate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto json = c.set->toJson();
        ASSERT_FALSE(json.ok());
        EXPECT_EQ(json.error().kind, ordalis::JsonError::Kind::invalidValue);
        EXPECT_EQ(json.error().codingPath, c.path);
    }
}

} // namespace
} // namespace pelidor
