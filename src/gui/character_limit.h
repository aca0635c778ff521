#pragma once

#include <QValidator>

namespace zd {

// Holds a line edit's text to at most `characters` characters, counting a character outside
// the Basic Multilingual Plane as one (a maximum length would count it as two). What goes past
// the limit is cut from the text just typed or pasted, never splitting a character.
class CharacterLimit final : public QValidator {
  public:
    CharacterLimit(qsizetype characters, QObject* parent);

    State validate(QString& input, int& position) const override;

  private:
    qsizetype characters_;
};

}  // namespace zd
