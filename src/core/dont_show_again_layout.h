#pragma once

namespace zd {

// Where the don't-show-again dialog puts its controls for a given client size: the text area
// fills all but a strip at the bottom, and the buttons and the check box sit on that strip.
struct DontShowAgainLayout {
    int memo_width;
    int memo_height;
    int reset_top;
    int exit_top;
    int check_box_top;
};

DontShowAgainLayout dont_show_again_layout(int client_width, int client_height, int reset_height,
                                           int exit_height);

}  // namespace zd
