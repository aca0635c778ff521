#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace zd {

// Every modal step of the windows goes through this, so tests can script the user's side
// instead of running real modal loops.
class ModalUi {
  public:
    virtual ~ModalUi() = default;
    // Shows the dialog modally and returns its result code.
    virtual int exec(QDialog& dialog) = 0;
    // The application error box: title kApplicationTitle, stop icon, OK.
    virtual void show_application_error(QWidget* parent, const QString& text) = 0;
    virtual std::optional<QFont> choose_font(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) = 0;
    virtual std::optional<QString> choose_open_file(QWidget* parent, const QString& title,
                                                    const QString& filters) = 0;
};

// The real modal loops of Qt.
class QtModalUi final : public ModalUi {
  public:
    int exec(QDialog& dialog) override;
    void show_application_error(QWidget* parent, const QString& text) override;
    std::optional<QFont> choose_font(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) override;
    std::optional<QString> choose_open_file(QWidget* parent, const QString& title,
                                            const QString& filters) override;
};

}  // namespace zd
