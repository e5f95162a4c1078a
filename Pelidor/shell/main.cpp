// pelidor [FILE.pelidor | --demo | --project PATH --target NAME]

#include "shell/CommandLine.h"
#include "shell/PelidorApplication.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    pelidor::PelidorApplication pelidor(application);
    // An exit code from start ends the process before the event loop is entered; an empty optional
    // lets exec run and supply the code instead.
    if (const std::optional<int> exitCode = pelidor.start(pelidor::parseCommandLine(arguments)))
        return *exitCode;
    return QApplication::exec();
}
