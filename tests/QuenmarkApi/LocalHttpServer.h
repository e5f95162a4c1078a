#pragma once

// A small HTTP(S) server on 127.0.0.1 for transport tests: records each request it receives and
// answers every one with the same canned response.

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quenmarkapi::test {

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    /// Header names in lower case.
    std::map<QByteArray, QByteArray> headers;
    /// Names in the order the client sent them.
    std::vector<QByteArray> headerOrder;
    QByteArray body;
};

struct CannedResponse {
    int status = 200;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

class LocalHttpServer final : public QObject {
public:
    /// Plain HTTP without `tls`, else TLS with its local certificate and key.
    explicit LocalHttpServer(std::optional<QSslConfiguration> tls = std::nullopt);
    ~LocalHttpServer() override;

    quint16 port() const;
    void setResponse(CannedResponse response) { m_response = std::move(response); }
    const std::vector<RecordedRequest>& requests() const { return m_requests; }
    /// Connections accepted (after the handshake, for TLS).
    int connectionCount() const { return m_connections; }

private:
    void accept();
    void readFrom(class QTcpSocket* socket);

    std::unique_ptr<QTcpServer> m_server;
    CannedResponse m_response;
    std::vector<RecordedRequest> m_requests;
    int m_connections = 0;
};

} // namespace quenmarkapi::test
