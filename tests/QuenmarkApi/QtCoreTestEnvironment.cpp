/*
 * Keeps one QCoreApplication alive from SetUp to TearDown.
 */
#include "QuenmarkApi/QtCoreTestEnvironment.h"

namespace quenmarkapi::test {

QtCoreTestEnvironment::QtCoreTestEnvironment(const char* name)
    : m_name(name) {}

void QtCoreTestEnvironment::SetUp() {
    // Static because QCoreApplication refers to argc and argv for its whole lifetime.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(m_name), nullptr};
    m_application = std::make_unique<QCoreApplication>(argc, argv);
}

void QtCoreTestEnvironment::TearDown() {
    m_application.reset();
}

} // namespace quenmarkapi::test
