#include "gui/character_limit.h"

namespace zd {
namespace {

bool surrogate_pair_ends_at(const QString& text, qsizetype end) {
    return end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate();
}

}  // namespace

CharacterLimit::CharacterLimit(qsizetype characters, QObject* parent)
    : QValidator(parent), characters_(characters) {}

QValidator::State CharacterLimit::validate(QString& input, int& position) const {
    qsizetype excess = input.toUcs4().size() - characters_;
    // What was just typed or pasted ends at the cursor (a text set whole puts the cursor at
    // its end), so the excess is taken from there.
    qsizetype start = position;
    while (excess > 0 && start > 0) {
        start -= surrogate_pair_ends_at(input, start) ? 2 : 1;
        --excess;
    }
    input.remove(start, position - start);
    position = static_cast<int>(start);
    return Acceptable;
}

}  // namespace zd
