/*
 * Accepts connections on the loopback address, gathers the bytes of each until a whole request has
 * arrived, records it and sends the canned response. The unfinished bytes live on the socket
 * itself, so several connections can be open at once without mixing. Everything is driven by Qt
 * signals, so an event loop must run for requests to be served. Each connection serves one request
 * and is then closed.
 */
#include "QuenmarkApi/LocalHttpServer.h"

#include <QSslServer>
#include <QTcpSocket>

namespace quenmarkapi::test {

namespace {

constexpr const char* bufferProperty = "requestBuffer";

// Gets all bytes received so far and starts afresh each time; no value means that more must arrive
// first.
std::optional<RecordedRequest> parseRequest(const QByteArray& buffer) {
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return std::nullopt;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    RecordedRequest request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        // Splits at the first colon only, so "Host: localhost:80" keeps "localhost:80" as its
        // value. A repeated name keeps its last value in the map but appears each time in the
        // order list.
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        request.headers[name] = line.mid(colon + 1).trimmed();
        request.headerOrder.push_back(name);
    }
    // Asking for the count first keeps operator[] from adding an empty entry to the recorded
    // headers.
    const qsizetype length = request.headers.count("content-length")
                                 ? request.headers["content-length"].toLongLong()
                                 : 0;
    // The 4 is the blank line's "\r\n\r\n": with `end` at 50 and a length of 10, the buffer must
    // hold 64 bytes.
    if (buffer.size() - (end + 4) < length)
        return std::nullopt;
    request.body = buffer.mid(end + 4, length);
    return request;
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(std::optional<QSslConfiguration> tls) {
    if (tls) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*tls);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LocalHttpServer::accept);
    // Port 0 lets the system pick a free port, which `port()` then reports. Listening starts last,
    // once TLS and the signal are set up.
    m_server->listen(QHostAddress::LocalHost, 0);
}

LocalHttpServer::~LocalHttpServer() = default;

quint16 LocalHttpServer::port() const {
    return m_server->serverPort();
}

void LocalHttpServer::accept() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        ++m_connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes may have arrived before readyRead was connected, and no signal would follow for
        // them.
        readFrom(socket);
    }
}

void LocalHttpServer::readFrom(QTcpSocket* socket) {
    QByteArray buffer = socket->property(bufferProperty).toByteArray() + socket->readAll();
    socket->setProperty(bufferProperty, buffer);
    auto request = parseRequest(buffer);
    if (!request)
        return;
    m_requests.push_back(*request);
    // Emptied so that later bytes cannot record the same request again.
    socket->setProperty(bufferProperty, QByteArray());
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_response.status) + ' ' +
                        reasonPhrase(m_response.status) + "\r\n";
    for (const auto& [name, value] : m_response.headers)
        answer += name + ": " + value + "\r\n";
    // A 204 response has no body, so it gets no length either.
    if (m_response.status != 204)
        answer += "Content-Length: " + QByteArray::number(m_response.body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    if (m_response.status != 204)
        answer += m_response.body;
    socket->write(answer);
    // Closes only after the pending answer has been written.
    socket->disconnectFromHost();
}

} // namespace quenmarkapi::test
