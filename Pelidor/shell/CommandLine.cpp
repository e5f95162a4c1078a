/*
 * Turns the argument list into exactly one `Command`, without touching files or printing. The
 * forms with a single argument are tried first, then a loop reads the option pair. The first
 * problem found ends the parsing with an `Invalid` that carries its message.
 */
#include "shell/CommandLine.h"

namespace pelidor {

namespace {

bool isOption(const QString& argument) {
    return argument.startsWith(QLatin1Char('-'));
}

} // namespace

Command parseCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty())
        return command::None{};
    if (arguments.size() == 1 && arguments[0] == QLatin1String("--demo"))
        return command::OpenDemo{};
    // A lone option other than `--demo` falls through to the loop, which words the error:
    // `--project` needs a value, an unknown one is unexpected.
    if (arguments.size() == 1 && !isOption(arguments[0])) {
        if (!arguments[0].endsWith(QLatin1String(".pelidor")))
            return command::Invalid{
                QStringLiteral("not a .pelidor document: \"%1\"").arg(arguments[0])};
        return command::OpenDocument{arguments[0]};
    }
    // --project and --target in either order, each once, each with a value.
    QString project;
    QString target;
    bool hasProject = false;
    bool hasTarget = false;
    // Each round takes an option and its value. With `--project /a --target App`, i is 0, moves to
    // 1 for the value and enters the next round at 2.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        const bool projectOption = option == QLatin1String("--project");
        const bool targetOption = option == QLatin1String("--target");
        if (!projectOption && !targetOption)
            return command::Invalid{QStringLiteral("unexpected argument \"%1\"").arg(option)};
        if ((projectOption && hasProject) || (targetOption && hasTarget))
            return command::Invalid{QStringLiteral("%1 given twice").arg(option)};
        // A value may not start with a dash, so `--project --target App` reports the missing path
        // instead of taking `--target` as the project.
        if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty() || isOption(arguments[i + 1]))
            return command::Invalid{QStringLiteral("%1 needs a value").arg(option)};
        (projectOption ? project : target) = arguments[++i];
        (projectOption ? hasProject : hasTarget) = true;
    }
    // The list is not empty here, so exactly one of the two was given.
    if (!hasProject || !hasTarget)
        return command::Invalid{QStringLiteral("--project and --target go together")};
    return command::OpenProject{project, target};
}

QString commandLineUsage() {
    return QStringLiteral("usage: pelidor [FILE.pelidor]\n"
                          "       pelidor --demo\n"
                          "       pelidor --project PATH --target NAME\n");
}

} // namespace pelidor
