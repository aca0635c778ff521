#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "gui/front_request_channel.h"
#include "platform/user_identity.h"

namespace zd {

QString front_request_channel_name(const std::filesystem::path& data_directory) {
    const QString folder = QString::fromStdU16String(data_directory.u16string());
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty()) {
        canonical = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
#ifdef Q_OS_WIN
    // The same folder is named in any letter case there.
    canonical = canonical.toCaseFolded();
#endif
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

}  // namespace zd
