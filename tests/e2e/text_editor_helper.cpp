// A small text editor for the end-to-end tests: one plain text box in a window titled
// "Editor helper", which saves what it holds to the file named on the command line at every
// change, so a test can poll the file for what was typed or pasted into it.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        return 2;
    }
    const QString file_name = QString::fromLocal8Bit(argv[1]);
    QPlainTextEdit editor;
    editor.setWindowTitle(QStringLiteral("Editor helper"));
    editor.resize(400, 200);
    QObject::connect(&editor, &QPlainTextEdit::textChanged, &editor, [&editor, &file_name] {
        QFile file(file_name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(editor.toPlainText().toUtf8());
        }
    });
    editor.show();
    return QApplication::exec();
}
