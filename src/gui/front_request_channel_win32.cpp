#include <QWinEventNotifier>
#include <cstdint>

#include "gui/front_request_channel.h"
#include "gui/qt_text.h"
#include "platform/win32/front_request_event.h"

namespace zd {

// A second start sets the running copy's event. Windows has no activation token to pass on:
// the start lets the running copy take the foreground instead (allow_lock_holder_to_come_forward).
struct FrontRequestServer::Listener {
    std::intptr_t event = 0;
    std::unique_ptr<QWinEventNotifier> notifier;

    ~Listener() {
        notifier.reset();
        if (event != 0) {
            close_front_request_event(event);
        }
    }
};

FrontRequestServer::FrontRequestServer(QObject* parent)
    : QObject(parent), listener_(std::make_unique<Listener>()) {}

FrontRequestServer::~FrontRequestServer() = default;

// An event outlives no process that holds it, so none is ever left behind to take over.
bool FrontRequestServer::listen(const QString& name) {
    listener_->event = create_front_request_event(to_utf8(name));
    if (listener_->event == 0) {
        return false;
    }
    listener_->notifier =
        std::make_unique<QWinEventNotifier>(reinterpret_cast<Qt::HANDLE>(listener_->event));
    connect(listener_->notifier.get(), &QWinEventNotifier::activated, this,
            [this] { emit come_forward_requested(QString()); });
    return true;
}

struct FrontRequestCall::Connection {
    std::intptr_t event = 0;

    ~Connection() {
        if (event != 0) {
            close_front_request_event(event);
        }
    }
};

FrontRequestCall::FrontRequestCall(const QString& name)
    : connection_(std::make_unique<Connection>()) {
    connection_->event = open_front_request_event(to_utf8(name));
}

FrontRequestCall::~FrontRequestCall() = default;

bool FrontRequestCall::answered() const {
    return connection_->event != 0;
}

void FrontRequestCall::ask_to_come_forward() {
    if (answered()) {
        set_front_request_event(connection_->event);
    }
}

}  // namespace zd
