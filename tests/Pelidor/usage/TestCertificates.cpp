/*
 * Makes a small certificate authority and the certificates signed by it, by running one shell
 * script in the object's temporary folder, and then hands out paths, certificates and TLS
 * configurations read from there. The constructor blocks until the script ends. Check ok() before
 * using the rest, since a script that failed may have left files out.
 */
#include "Pelidor/usage/TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>

#include <cstdio>

namespace pelidor::test {

namespace {

// With set -e the first failing command ends the script with a non-zero status, which the
// constructor checks. sign takes a file name, an extension section and a common name. The expired
// leaf is signed with openssl ca instead, where explicit start and end dates are given.
const char* script = R"(set -e
cat > ext.cnf <<END
[leaf]
basicConstraints=CA:FALSE
subjectAltName=DNS:localhost,IP:127.0.0.1
extendedKeyUsage=serverAuth
[wrong]
basicConstraints=CA:FALSE
subjectAltName=DNS:example.com
extendedKeyUsage=serverAuth
END
key="-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
openssl req -x509 $key -keyout ca.key -out ca.pem -days 30 -subj /CN=Pelidor-Test-CA \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
sign() {
    openssl req $key -keyout $1.key -out $1.csr -subj /CN=$3
    openssl x509 -req -in $1.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out $1.pem -days 30 \
        -extfile ext.cnf -extensions $2
}
sign leaf leaf localhost
sign other_leaf leaf localhost
sign wrong_host_leaf wrong example.com
mkdir -p ca && touch ca/index.txt && echo 01 > ca/serial
cat > ca.cnf <<END
[ca]
default_ca=d
[d]
database=ca/index.txt
new_certs_dir=ca
serial=ca/serial
default_md=sha256
policy=p
unique_subject=no
[p]
commonName=supplied
END
openssl req $key -keyout expired_leaf.key -out expired_leaf.csr -subj /CN=localhost
openssl ca -batch -config ca.cnf -cert ca.pem -keyfile ca.key -in expired_leaf.csr \
    -out expired_leaf.pem -startdate 20200101000000Z -enddate 20200102000000Z \
    -extfile ext.cnf -extensions leaf -notext
for n in ca leaf other_leaf wrong_host_leaf expired_leaf; do
    openssl x509 -in $n.pem -outform der -out $n.der
done
)";

// A file that cannot be opened reads as empty, which turns into a null certificate or key further
// on.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TestCertificates::TestCertificates() {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(m_folder.path().string()));
    // Merges the error output into the standard output, so that the readAll below includes
    // openssl's own messages.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    // The wait fails when bash does not start or takes over a minute. A crash and a non-zero exit
    // are told apart by Qt, so both are tested.
    m_ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
    if (!m_ok)
        std::fprintf(stderr, "openssl: %s\n", process.readAll().constData());
}

QString TestCertificates::file(const char* name) const {
    return QString::fromStdString((m_folder.path() / name).string());
}

QList<QSslCertificate> TestCertificates::authority() const {
    return QSslCertificate::fromData(readAll(file("ca.pem")), QSsl::Pem);
}

QSslConfiguration TestCertificates::serverConfiguration(const char* name) const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const std::string base(name);
    configuration.setLocalCertificate(
        QSslCertificate(readAll(file((base + ".pem").c_str())), QSsl::Pem));
    // The key type has to agree with the script, which creates elliptic curve keys.
    configuration.setPrivateKey(
        QSslKey(readAll(file((base + ".key").c_str())), QSsl::Ec, QSsl::Pem));
    // The server asks the client for no certificate; the checking under test is the client's.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace pelidor::test
