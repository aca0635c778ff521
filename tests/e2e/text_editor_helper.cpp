// A small text editor for the end-to-end tests: one plain text box in a window titled
// "Editor helper", which saves what it holds to the file named on the command line at every
// change, so a test can poll the file for what was typed or pasted into it. When a file named
// as that one with ".reopen" added appears, the helper closes its window, opens a new one and
// removes the request: the same program behind a window the X server never named before.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <memory>

namespace {

std::unique_ptr<QPlainTextEdit> open_editor(const QString& file_name) {
    auto editor = std::make_unique<QPlainTextEdit>();
    editor->setWindowTitle(QStringLiteral("Editor helper"));
    editor->resize(400, 200);
    QPlainTextEdit* shown = editor.get();
    QObject::connect(shown, &QPlainTextEdit::textChanged, shown, [shown, file_name] {
        QFile file(file_name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(shown->toPlainText().toUtf8());
        }
    });
    editor->show();
    return editor;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    const QString file_name = QString::fromLocal8Bit(argv[1]);
    const QString reopen_request = file_name + QStringLiteral(".reopen");
    auto editor = open_editor(file_name);
    QTimer requests;
    QObject::connect(&requests, &QTimer::timeout, [&editor, &file_name, &reopen_request] {
        if (QFile::exists(reopen_request)) {
            editor.reset();
            editor = open_editor(file_name);
            QFile::remove(reopen_request);
        }
    });
    requests.start(50);
    return QApplication::exec();
}
