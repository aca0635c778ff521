#pragma once

namespace zd {

// The mouse button that went down on a grid button.
enum class PressButton { Left, Right, Middle, Other };

// What a press on a grid button does.
enum class PressPath {
    None,   // the press is ignored
    Copy,   // the copy path: the slot's text goes to the clipboard
    Setup,  // the set-up path: the dialog opens, or in erase mode the slot is erased
};

PressPath press_path(PressButton button, bool erase_mode);

}  // namespace zd
