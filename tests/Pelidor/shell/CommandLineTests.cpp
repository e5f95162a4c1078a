/*
 * Feeds argument lists, without a program name, to parseCommandLine and looks at the variant that
 * comes back. Accepted forms are compared with the exact command and its fields, while malformed
 * lists need only come back as Invalid.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

namespace pelidor {
namespace {

TEST(CommandLine, EachFormAndItsFaults) {
    using namespace command;
    struct Case {
        QStringList arguments;
        Command expected;
    };
    const QString p = QStringLiteral("--project");
    const QString t = QStringLiteral("--target");
    const Case cases[] = {
        {{}, None{}},
        {{QStringLiteral("a/b.pelidor")}, OpenDocument{QStringLiteral("a/b.pelidor")}},
        {{QStringLiteral("--demo")}, OpenDemo{}},
        {{p, QStringLiteral("A.xcodeproj"), t, QStringLiteral("A")},
         OpenProject{QStringLiteral("A.xcodeproj"), QStringLiteral("A")}},
        {{t, QStringLiteral("A"), p, QStringLiteral("A.xcodeproj")},
         OpenProject{QStringLiteral("A.xcodeproj"), QStringLiteral("A")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(parseCommandLine(c.arguments), c.expected);
    }
    const QStringList invalid[] = {
        {QStringLiteral("--bogus")},
        {QStringLiteral("notes.txt")},
        {QStringLiteral("--demo"), QStringLiteral("x")},
        {p, QStringLiteral("A.xcodeproj")},
        {t, QStringLiteral("A")},
        {p, t, QStringLiteral("A")},
        {p, QStringLiteral("A.xcodeproj"), t},
        {p, QStringLiteral("A"), p, QStringLiteral("B"), t, QStringLiteral("T")},
        {p, QStringLiteral("A.xcodeproj"), t, QStringLiteral("A"), QStringLiteral("extra")},
        {QStringLiteral("a.pelidor"), QStringLiteral("b.pelidor")},
    };
    for (const QStringList& arguments : invalid) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // holds_alternative looks only at which alternative came back, so what an Invalid carries
        // can change without touching this test. Besides an unknown option and a foreign
        // extension, the lists miss an option or its value, repeat --project, or carry one
        // argument too many.
        EXPECT_TRUE(std::holds_alternative<Invalid>(parseCommandLine(arguments)));
    }
}

} // namespace
} // namespace pelidor
