/*
 * Runs the front-request channel over Qt local sockets. The running copy's Listener holds a server
 * open only to this user and passes every connection's lines to read_requests. A
 * FrontRequestCall's Connection holds one socket, which connects on construction and later sends a
 * single request line.
 */
#include <QLocalServer>
#include <QLocalSocket>

#include "gui/front_request_channel.h"

namespace zd {
namespace {

constexpr char kComeForward[] = "come-forward";
// A request is one short line; a peer that sends more is not a copy of the program.
constexpr qint64 kLongestRequest = 4096;
constexpr int kWaitMilliseconds = 2000;

// Reads each complete line, at most kLongestRequest bytes long. A line whose first word is the
// request emits the signal with the rest as the token: "come-forward t1" gives "t1".
void read_requests(QLocalSocket& socket, FrontRequestServer& server) {
    while (socket.canReadLine()) {
        const QByteArray line = socket.readLine(kLongestRequest).trimmed();
        const qsizetype space = line.indexOf(' ');
        if (line.left(space < 0 ? line.size() : space) == kComeForward) {
            emit server.come_forward_requested(space < 0 ? QString()
                                                         : QString::fromUtf8(line.mid(space + 1)));
        }
    }
    // Bytes beyond the limit with no newline are not requests, so the peer is dropped.
    if (socket.bytesAvailable() > kLongestRequest) {
        socket.abort();
    }
}

}  // namespace

struct FrontRequestServer::Listener {
    QLocalServer server;
};

FrontRequestServer::FrontRequestServer(QObject* parent)
    : QObject(parent), listener_(std::make_unique<Listener>()) {
    QLocalServer& server = listener_->server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    // The server lives in listener_, which this object owns, so the captured reference stays valid
    // for as long as the connection can fire.
    connect(&server, &QLocalServer::newConnection, this, [this, &server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { read_requests(*socket, *this); });
            // Read at once, because bytes may have arrived before readyRead was connected.
            read_requests(*socket, *this);
        }
    });
}

FrontRequestServer::~FrontRequestServer() = default;

bool FrontRequestServer::listen(const QString& name) {
    // Clears a socket left by a copy that is gone; otherwise listen fails on it.
    QLocalServer::removeServer(name);
    return listener_->server.listen(name);
}

struct FrontRequestCall::Connection {
    QLocalSocket socket;
};

FrontRequestCall::FrontRequestCall(const QString& name)
    : connection_(std::make_unique<Connection>()) {
    connection_->socket.connectToServer(name);
    connection_->socket.waitForConnected(kWaitMilliseconds);
}

FrontRequestCall::~FrontRequestCall() = default;

bool FrontRequestCall::answered() const {
    return connection_->socket.state() == QLocalSocket::ConnectedState;
}

void FrontRequestCall::ask_to_come_forward() {
    if (!answered()) {
        return;
    }
    QByteArray request(kComeForward);
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    // A space or newline in the token would split the one-line request, so such a token is not
    // sent.
    if (!token.isEmpty() && !token.contains('\n') && !token.contains(' ')) {
        request += ' ' + token;
    }
    request += '\n';
    QLocalSocket& socket = connection_->socket;
    socket.write(request);
    socket.waitForBytesWritten(kWaitMilliseconds);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kWaitMilliseconds);
    }
}

}  // namespace zd
