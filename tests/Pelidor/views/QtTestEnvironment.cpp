// One QApplication for the whole suite, on the offscreen platform so that no display is needed.

#include "common/TemporaryFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtTestEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt wants a private runtime folder, and warns when the environment names none.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", m_runtimeFolder.path().c_str());
        static int argc = 1;
        static char name[] = "pelidor_views_tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
    }

    void TearDown() override { m_application.reset(); }

private:
    pelidor::testing::TemporaryFolder m_runtimeFolder;
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtTestEnvironment);

} // namespace
