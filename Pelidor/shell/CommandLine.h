#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace pelidor {

/// What the command line of `pelidor` asks for.
namespace command {
/// No argument: the application waits for the user's New or Open.
struct None {
    bool operator==(const None&) const = default;
};
/// `pelidor FILE.pelidor`: opens a stored document.
struct OpenDocument {
    QString path;
    bool operator==(const OpenDocument&) const = default;
};
/// `pelidor --demo`: the demo document.
struct OpenDemo {
    bool operator==(const OpenDemo&) const = default;
};
/// `pelidor --project PATH --target NAME`: a new document as the project chooser makes it.
struct OpenProject {
    QString projectPath;
    QString targetName;
    bool operator==(const OpenProject&) const = default;
};
/// A bad command line: `message` says why, for standard error with the usage.
struct Invalid {
    QString message;
    bool operator==(const Invalid&) const = default;
};
} // namespace command

using Command = std::variant<command::None, command::OpenDocument, command::OpenDemo,
                             command::OpenProject, command::Invalid>;

/// The arguments after the program's name (Qt's own options already removed).
Command parseCommandLine(const QStringList& arguments);

/// The usage lines printed with a bad command line.
QString commandLineUsage();

} // namespace pelidor
