#pragma once

#include <QPlainTextEdit>
#include <functional>

class QMimeData;

namespace zd {

// The set-up dialog's text box. Text pasted by key or dropped on it goes first to the
// dialog, which keeps a text too large to edit beside the box instead of in it.
class SetupTextBox final : public QPlainTextEdit {
    Q_OBJECT

  public:
    // Takes the text and answers true, or answers false to let the box insert it as usual.
    using TakeLargeText = std::function<bool(const QMimeData& source)>;

    SetupTextBox(QWidget* parent, TakeLargeText take_large_text);

  protected:
    void insertFromMimeData(const QMimeData* source) override;

  private:
    TakeLargeText take_large_text_;
};

}  // namespace zd
