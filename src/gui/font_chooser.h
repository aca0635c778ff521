#pragma once

class QFontDialog;

namespace zd {

// Prepares the button font chooser: Qt's own dialog (the same on every system), listing the
// installed fonts only, without its effects group, since strike-out, underline and colour
// are not chosen there.
void prepare_button_font_chooser(QFontDialog& dialog);

}  // namespace zd
