#include "core/paste_target.h"

#include <array>

#include "core/ascii_case.h"

namespace zd {
namespace {

std::string_view without_exe(std::string_view name) {
    constexpr std::string_view kExe = ".exe";
    if (name.size() > kExe.size() &&
        equal_ignoring_ascii_case(name.substr(name.size() - kExe.size()), kExe)) {
        name.remove_suffix(kExe.size());
    }
    return name;
}

}  // namespace

bool is_palette_window(const PasteWindowIdentity& window, std::string_view own_program_name) {
    // The program file's name, the toolkit's window class taken from it, and the name the
    // desktop entry gives the program.
    const std::array<std::string_view, 3> palette_names = {"plet", "zadudeded",
                                                           without_exe(own_program_name)};
    for (const std::string_view name :
         {std::string_view(window.instance_name), std::string_view(window.class_name),
          without_exe(window.program_name)}) {
        for (const std::string_view palette : palette_names) {
            if (!name.empty() && equal_ignoring_ascii_case(name, palette)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<PasteRefusal> paste_refusal(const PasteTargetState& target,
                                          std::string_view own_program_name) {
    if (!target.still_exists || target.now != target.remembered) {
        return PasteRefusal::WindowGone;
    }
    if (is_palette_window(target.now, own_program_name)) {
        return PasteRefusal::Palette;
    }
    if (target.keyboard_grabbed_elsewhere) {
        return PasteRefusal::KeyboardGrabbed;
    }
    return std::nullopt;
}

ForeignPasteResult paste_result_of(PasteRefusal refusal) {
    return refusal == PasteRefusal::WindowGone ? ForeignPasteResult::WindowGone
                                               : ForeignPasteResult::Refused;
}

}  // namespace zd
