// For a Qt built without local sockets (the static Windows build's): no channel opens and no
// copy answers, so a second start still ends at the lock, without bringing the first forward.
#include "gui/front_request_channel.h"

#include <QString>

namespace zd {

QString front_request_channel_name(const std::filesystem::path& /*data_directory*/) {
    return {};
}

FrontRequestServer::FrontRequestServer(QObject* parent) : QObject(parent) {}

FrontRequestServer::~FrontRequestServer() = default;

bool FrontRequestServer::listen(const QString& /*name*/) {
    return false;
}

void FrontRequestServer::read_requests(QLocalSocket& /*socket*/) {}

FrontRequestCall::FrontRequestCall(const QString& /*name*/) {}

FrontRequestCall::~FrontRequestCall() = default;

void FrontRequestCall::SocketDeleter::operator()(QLocalSocket* /*socket*/) const {}

bool FrontRequestCall::answered() const {
    return false;
}

void FrontRequestCall::ask_to_come_forward() {}

}  // namespace zd
