#pragma once

// Suites that need a QCoreApplication (event loop, network) install this environment once.
// Unexpected Qt warnings fail the running test.

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace quenmarkapi::test {

class QtCoreTestEnvironment final : public testing::Environment {
public:
    explicit QtCoreTestEnvironment(const char* name);
    void SetUp() override;
    void TearDown() override;

    /// Warnings that contain one of these texts are expected (TLS refusals are logged by Qt).
    static QStringList& tolerated();

private:
    const char* m_name;
    std::unique_ptr<QCoreApplication> m_application;
};

} // namespace quenmarkapi::test
