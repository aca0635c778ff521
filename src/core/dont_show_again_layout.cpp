#include "core/dont_show_again_layout.h"

namespace zd {

DontShowAgainLayout dont_show_again_layout(int client_width, int client_height, int reset_height,
                                           int exit_height) {
    return {
        .memo_width = client_width - 10,
        .memo_height = client_height - 30,
        .reset_top = client_height - reset_height - 1,
        .exit_top = client_height - exit_height - 1,
        // One pixel below the OK button's top, so the box's text lines up with the caption.
        .check_box_top = client_height - exit_height,
    };
}

}  // namespace zd
