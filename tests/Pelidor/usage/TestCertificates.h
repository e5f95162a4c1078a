#pragma once

// Certificates for the TLS tests, made by openssl in a temporary folder: a CA; "leaf" and
// "other_leaf" for localhost; "wrong_host_leaf" for another host; "expired_leaf". Each as
// NAME.pem, NAME.der and NAME.key.

#include "common/TemporaryFolder.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

namespace pelidor::test {

class TestCertificates {
public:
    TestCertificates();
    bool ok() const { return m_ok; }
    QString file(const char* name) const;
    QList<QSslCertificate> authority() const;
    /// A server configuration presenting NAME's certificate and key.
    QSslConfiguration serverConfiguration(const char* name) const;

private:
    pelidor::testing::TemporaryFolder m_folder;
    bool m_ok = false;
};

} // namespace pelidor::test
