/*
 * Chooses what a press on a grid button does: the left button copies, or sets up in erase mode;
 * right and middle set up; any other does nothing.
 */
#include "core/press_dispatch.h"

namespace zd {

PressPath press_path(PressButton button, bool erase_mode) {
    switch (button) {
        case PressButton::Left:
            return erase_mode ? PressPath::Setup : PressPath::Copy;
        case PressButton::Right:
        case PressButton::Middle:
            return PressPath::Setup;
        case PressButton::Other:
            break;
    }
    return PressPath::None;
}

}  // namespace zd
