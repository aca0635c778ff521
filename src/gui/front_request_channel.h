#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

namespace zd {

// The name under which the copy running on `data_directory` hears a second start: one per
// folder and user, so that no other folder's copy, and no other user, answers.
QString front_request_channel_name(const std::filesystem::path& data_directory);

// The running copy's end of the channel: a second start in its folder asks it to come to the
// front. A request carries the desktop's activation token of that start, when it had one.
class FrontRequestServer final : public QObject {
    Q_OBJECT

  public:
    explicit FrontRequestServer(QObject* parent = nullptr);
    ~FrontRequestServer() override;

    // Opens the channel, taking over one that a copy which is gone left behind: called only
    // when the lock is this copy's or no copy answered. False when it cannot be opened.
    bool listen(const QString& name);

  signals:
    void come_forward_requested(const QString& activation_token);

  private:
    // A local socket on POSIX systems, a named event on Windows.
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

// A second start's end of the channel.
class FrontRequestCall {
  public:
    // Connects to the copy that serves `name`, waiting a moment for it.
    explicit FrontRequestCall(const QString& name);
    ~FrontRequestCall();
    FrontRequestCall(const FrontRequestCall&) = delete;
    FrontRequestCall& operator=(const FrontRequestCall&) = delete;

    // Whether a running copy answered.
    bool answered() const;
    // Asks that copy to come to the front, passing on this start's activation token
    // (XDG_ACTIVATION_TOKEN) when it has one.
    void ask_to_come_forward();

  private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace zd
