/*
 * Names the channel per folder and user, and carries come-forward requests over a local socket.
 * The running copy listens and emits a signal for each request line. A second start connects,
 * writes one line with an optional activation token, and disconnects. Both ends share the request
 * word and the size and time limits.
 */
#include "gui/front_request_channel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include "platform/user_identity.h"

namespace zd {
namespace {

constexpr char kComeForward[] = "come-forward";
// A request is one short line; a peer that sends more is not a copy of the program.
constexpr qint64 kLongestRequest = 4096;
constexpr int kConnectMilliseconds = 2000;

}  // namespace

QString front_request_channel_name(const std::filesystem::path& data_directory) {
    const QString folder = QString::fromStdU16String(data_directory.u16string());
    // The canonical path makes links and relative forms of one folder give one name. A folder that
    // does not exist has no canonical path, so its cleaned absolute path is used instead.
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty()) {
        canonical = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
#ifdef Q_OS_WIN
    // The same folder is named in any letter case there.
    canonical = canonical.toCaseFolded();
#endif
    // The path and the user id are hashed with a newline between them. Only 32 hex digits of the
    // digest are kept, which gives a short name with no path characters.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(canonical.toUtf8());
    hash.addData(QByteArrayView("\n"));
    hash.addData(QByteArray::fromStdString(current_user_id()));
    const QString name =
        QStringLiteral("zadudeded-") + QString::fromLatin1(hash.result().toHex().left(32));
#ifdef Q_OS_WIN
    return name;
#else
    // The user's runtime folder, which only the user can enter; empty leaves Qt's default.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
#endif
}

FrontRequestServer::FrontRequestServer(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // Every pending connection is taken. A socket may already hold a full line when it
        // arrives, so it is read at once as well as on each readyRead.
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { read_requests(*socket); });
            read_requests(*socket);
        }
    });
}

FrontRequestServer::~FrontRequestServer() = default;

bool FrontRequestServer::listen(const QString& name) {
    // Clears a socket of that name left by a copy that is gone; otherwise listen fails on it.
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

void FrontRequestServer::read_requests(QLocalSocket& socket) {
    while (socket.canReadLine()) {
        const QByteArray line = socket.readLine(kLongestRequest).trimmed();
        const qsizetype space = line.indexOf(' ');
        // The word before the first space is the request and the rest is the token: "come-forward
        // abc" emits "abc", and a bare "come-forward" emits an empty string.
        if (line.left(space < 0 ? line.size() : space) == kComeForward) {
            emit come_forward_requested(space < 0 ? QString()
                                                  : QString::fromUtf8(line.mid(space + 1)));
        }
    }
    // More than the limit left unread without a newline means the peer is not sending requests, so
    // it is cut off.
    if (socket.bytesAvailable() > kLongestRequest) {
        socket.abort();
    }
}

FrontRequestCall::FrontRequestCall(const QString& name) : socket_(new QLocalSocket) {
    socket_->connectToServer(name);
    socket_->waitForConnected(kConnectMilliseconds);
}

FrontRequestCall::~FrontRequestCall() = default;

void FrontRequestCall::SocketDeleter::operator()(QLocalSocket* socket) const {
    delete socket;
}

bool FrontRequestCall::answered() const {
    return socket_->state() == QLocalSocket::ConnectedState;
}

void FrontRequestCall::ask_to_come_forward() {
    if (!answered()) {
        return;
    }
    QByteArray request(kComeForward);
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    // A token holding a space or newline would break the one-line request, so such a token is left
    // out.
    if (!token.isEmpty() && !token.contains('\n') && !token.contains(' ')) {
        request += ' ' + token;
    }
    request += '\n';
    socket_->write(request);
    socket_->waitForBytesWritten(kConnectMilliseconds);
    socket_->disconnectFromServer();
    // Waits only when the disconnect did not finish at once, so the line is written out before the
    // call returns.
    if (socket_->state() != QLocalSocket::UnconnectedState) {
        socket_->waitForDisconnected(kConnectMilliseconds);
    }
}

}  // namespace zd
