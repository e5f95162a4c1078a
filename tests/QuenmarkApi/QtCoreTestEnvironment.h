#pragma once

// Suites that need a QCoreApplication (event loop, network) install this environment once.
// Unexpected Qt warnings fail the running test through the message guard every suite links.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace quenmarkapi::test {

class QtCoreTestEnvironment final : public testing::Environment {
public:
    explicit QtCoreTestEnvironment(const char* name);
    void SetUp() override;
    void TearDown() override;

private:
    const char* m_name;
    std::unique_ptr<QCoreApplication> m_application;
};

} // namespace quenmarkapi::test
