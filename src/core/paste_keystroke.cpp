#include "core/paste_keystroke.h"

namespace zd {

PasteKeystroke paste_keystroke_named(std::string_view text) {
    return text == kPasteKeystrokeShiftInsert ? PasteKeystroke::ShiftInsert : PasteKeystroke::CtrlV;
}

std::string_view paste_keystroke_name(PasteKeystroke keystroke) {
    return keystroke == PasteKeystroke::ShiftInsert ? kPasteKeystrokeShiftInsert
                                                    : kPasteKeystrokeCtrlV;
}

HotkeyChord paste_keystroke_chord(PasteKeystroke keystroke) {
    HotkeyChord chord;
    if (keystroke == PasteKeystroke::ShiftInsert) {
        chord.shift = true;
        chord.key = "Ins";
    } else {
        chord.ctrl = true;
        chord.key = "V";
    }
    return chord;
}

}  // namespace zd
