#pragma once

// The titles users see on the program's windows, written once for every test that looks for a
// window by its title or checks one.
namespace zd::testing {

inline constexpr char kMainWindowTitle[] = "Zadudeded v5.0F";
inline constexpr char kAboutBoxTitle[] = "About Zadudeded v5.0F ...";
inline constexpr char kSetupDialogTitle[] = "Palettra Set-up";
inline constexpr char kJumpDialogTitle[] = "Select Button Group to Jump to :";

}  // namespace zd::testing
