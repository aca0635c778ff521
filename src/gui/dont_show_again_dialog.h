#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace zd {

// A reusable modal message with a "Don't Show This Again" box. A caller prepares it (title,
// lines, box unticked), runs it modally and then reads dont_show_again(); remembering the
// answer is the caller's business. OK is the only way out.
class DontShowAgainDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit DontShowAgainDialog(QWidget* parent);

    // Sets the title, empties the text, unticks the box and adds the lines, one per entry (an
    // empty entry gives a blank line).
    void prepare(const QString& title, const QStringList& lines);
    void append_line(const QString& line);
    const QStringList& lines() const { return lines_; }
    // Whether the box was ticked when the dialog closed.
    bool dont_show_again() const;

    void prepare_to_show();
    void close_notice();
    void message_clicked();
    void clear_notice();

    QPlainTextEdit* Message_Memo = nullptr;
    QPushButton* Exit_Button = nullptr;
    QCheckBox* Dont_Show_This_Again_CheckBox = nullptr;
    QPushButton* Reset_Button = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QStringList lines_;
};

}  // namespace zd
