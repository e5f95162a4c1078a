#include "QuenmarkApi/QtCoreTestEnvironment.h"

#include <cstdio>

namespace quenmarkapi::test {

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "Qt: %s\n", qPrintable(message));
    ADD_FAILURE() << "unexpected Qt message: " << message.toStdString();
}

} // namespace

QtCoreTestEnvironment::QtCoreTestEnvironment(const char* name)
    : m_name(name) {}

void QtCoreTestEnvironment::SetUp() {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(m_name), nullptr};
    m_application = std::make_unique<QCoreApplication>(argc, argv);
    qInstallMessageHandler(failOnWarning);
}

void QtCoreTestEnvironment::TearDown() {
    qInstallMessageHandler(nullptr);
    m_application.reset();
}

} // namespace quenmarkapi::test
