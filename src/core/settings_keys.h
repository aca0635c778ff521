#pragma once

#include <cstdint>
#include <string_view>

namespace zd {

// The keys of "plet.ini" with their types and their defaults when absent.
namespace settings {

inline constexpr std::string_view kFileName = "plet.ini";
inline constexpr std::string_view kSection = "plet";

struct BoolKey {
    std::string_view name;
    bool fallback;
};
struct IntegerKey {
    std::string_view name;
    std::int32_t fallback;
};
struct StringKey {
    std::string_view name;
    std::string_view fallback;
};

// The window's own values; the menu items' check marks keep their keys in the command table.
inline constexpr IntegerKey window_top_posn{"window_top_posn", 100};
inline constexpr IntegerKey window_left_posn{"window_left_posn", 100};
inline constexpr IntegerKey window_ClientWidth{"window_ClientWidth", 305};
inline constexpr IntegerKey window_Height{"window_Height", 419};
inline constexpr BoolKey WindowState_wsMaximized{"WindowState_wsMaximized", false};
inline constexpr IntegerKey Button_Group_SpinEdit{"Button_Group_SpinEdit", 1};
inline constexpr BoolKey Dont_Show_Button_Drag_Message_CheckBox{
    "Dont_Show_Button_Drag_Message_CheckBox", false};
inline constexpr BoolKey Dont_Show_Button_Delete_Message_CheckBox{
    "Dont_Show_Button_Delete_Message_CheckBox", false};
// Additions: off when absent, and ignored by copies that do not know them.
inline constexpr StringKey Global_Hotkey{"Global_Hotkey", ""};
inline constexpr StringKey Paste_Keystroke{"Paste_Keystroke", "Ctrl+V"};
inline constexpr IntegerKey Secret_Clear_Seconds{"Secret_Clear_Seconds", 30};

// The keys the program has always written, in the order a new settings file lists them. The
// additions follow them, in the order they are given, so an older file keeps its order.
inline constexpr std::string_view kStoredOrder[] = {
    "WindowState_wsMaximized",
    "window_top_posn",
    "window_left_posn",
    "window_ClientWidth",
    "window_Height",
    "AutoMinimise_after_ButtonPress_Option",
    "View_15_Buttons_Option",
    "View_30_Buttons_Option",
    "View_45_Buttons_Option",
    "View_60_Buttons_Option",
    "Button_Group_SpinEdit",
    "Always_on_Top_Option",
    "Dont_Show_Button_Drag_Message_CheckBox",
    "Dont_Show_Button_Delete_Message_CheckBox",
    "Auto_Run_at_Windows_Startup_Option",
    "Minimise_Application_On_StartUp_Option",
};

// The designed grid-button font: navy "Times New Roman", 10 points (13 pixels at 96 dpi).
inline constexpr std::uint32_t kDesignedFontColour = 8388608;  // 0x800000: navy, blue 128
inline constexpr std::string_view kDesignedFontName = "Times New Roman";
inline constexpr std::int32_t kDesignedFontSize = 10;

inline constexpr IntegerKey Font_Color{"Font.Color",
                                       static_cast<std::int32_t>(kDesignedFontColour)};
inline constexpr StringKey Font_Name{"Font.Name", kDesignedFontName};
inline constexpr IntegerKey Font_Size{"Font.Size", kDesignedFontSize};
inline constexpr BoolKey Font_fsBold{"Font.fsBold", true};
inline constexpr BoolKey Font_fsUnderline{"Font.fsUnderline", false};
inline constexpr BoolKey Font_fsItalic{"Font.fsItalic", false};

}  // namespace settings
}  // namespace zd
