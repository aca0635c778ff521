#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>

namespace zd {

// Tells, shortly after it happened, that the settings file or a definition file of the data
// folder changed: another program may have written it (an editor, a file-sync tool, another
// copy of this one). A burst of changes, as a save by renaming makes, is told once.
class OutsideChangeWatch final : public QObject {
    Q_OBJECT

  public:
    OutsideChangeWatch(const std::filesystem::path& data_directory, QObject* parent);

  signals:
    void changed();

  private:
    void noticed();
    void watch_settings_file();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString settings_file_;
};

}  // namespace zd
