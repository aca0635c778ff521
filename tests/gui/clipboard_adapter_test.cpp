/*
 * Checks the clipboard adapter in both directions against the real Qt clipboard. Writing turns CR
 * LF into the platform's line break. Reading turns any break back into CR LF and passes UTF-8
 * through unchanged. Only text that is offered reads as a value, even empty text; an image or a
 * cleared clipboard reads as nullopt.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include "gui/clipboard_adapter.h"
#include "platform_break.h"

using zd::read_clipboard_text;
using zd::write_clipboard_text;
using zd::testing::kPlatformBreak;

class ClipboardAdapterTest : public QObject {
    Q_OBJECT

  private slots:
    void text_goes_out_with_the_platforms_line_breaks() {
        // Two of the three pairs sit side by side, so a blank line must keep its own break and not
        // merge with the one before it.
        write_clipboard_text("one\r\ntwo\r\n\r\n");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "one" + kPlatformBreak + "two" + kPlatformBreak + kPlatformBreak);
    }

    void any_line_break_comes_in_as_cr_lf() {
        // A lone LF, a lone CR and a CR LF each count as one break, so the CR of a CR LF must not
        // produce a second break.
        QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\rc\r\nd\n"));
        QCOMPARE(read_clipboard_text(), std::optional<std::string>("a\r\nb\r\nc\r\nd\r\n"));
    }

    void characters_of_any_script_round_trip() {
        // Mixes multi-byte UTF-8 sequences of several lengths with a CR LF, so the round trip
        // shows both that no bytes are changed and that the break survives a write followed by a
        // read.
        const std::string text = "caf\xC3\xA9 \xC2\xA0\xCE\xA9\xE2\x89\xA0 \xF0\x9F\x98\x80\r\nend";
        write_clipboard_text(text);
        QCOMPARE(read_clipboard_text(), std::optional<std::string>(text));
    }

    void a_picture_is_no_text_and_stays_a_picture() {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(picture);
        QCOMPARE(read_clipboard_text(), std::nullopt);
        // Reading must leave the image on the clipboard, not replace it.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
    }

    void an_empty_clipboard_is_no_text() {
        QGuiApplication::clipboard()->clear();
        QCOMPARE(read_clipboard_text(), std::nullopt);
    }

    void empty_text_is_text() {
        // setMimeData hands ownership of this object to the clipboard, so it is not deleted here.
        auto* offered = new QMimeData;
        offered->setText(QString());
        QGuiApplication::clipboard()->setMimeData(offered);
        // Unlike the cleared clipboard above, a text format is present here, only empty.
        QCOMPARE(read_clipboard_text(), std::optional<std::string>(""));
    }
};

QTEST_MAIN(ClipboardAdapterTest)
#include "clipboard_adapter_test.moc"
