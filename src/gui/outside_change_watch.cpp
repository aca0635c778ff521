#include "gui/outside_change_watch.h"

#include <QFileInfo>
#include <chrono>

#include "core/settings_keys.h"

namespace zd {
namespace {

// Long enough to see a save through, short enough to show a change well within a second.
constexpr std::chrono::milliseconds kSettleTime{150};

}  // namespace

OutsideChangeWatch::OutsideChangeWatch(const std::filesystem::path& data_directory, QObject* parent)
    : QObject(parent),
      settings_file_(
          QString::fromStdU16String((data_directory / settings::kFileName).generic_u16string())) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleTime);
    connect(&settle_, &QTimer::timeout, this, &OutsideChangeWatch::changed);
    // The folder tells of files made, removed and renamed, the file of its content changing.
    watcher_.addPath(QString::fromStdU16String(data_directory.generic_u16string()));
    watch_settings_file();
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &OutsideChangeWatch::noticed);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &OutsideChangeWatch::noticed);
}

void OutsideChangeWatch::noticed() {
    // A save by renaming replaces the watched file, which the watcher then lets go.
    watch_settings_file();
    settle_.start();
}

void OutsideChangeWatch::watch_settings_file() {
    if (!watcher_.files().contains(settings_file_) && QFileInfo::exists(settings_file_)) {
        watcher_.addPath(settings_file_);
    }
}

}  // namespace zd
