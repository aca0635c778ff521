#include <windows.h>

#include <gtest/gtest.h>

#include "core/paste_target.h"
#include "platform/win32/window_identity.h"

namespace zd {
namespace {

constexpr const wchar_t* kClassName = L"ZadudededIdentityTestWindow";

// A window of a class of the test's own, in this process; message-only, as the tests run without
// a display.
class OwnWindow {
  public:
    OwnWindow() {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = DefWindowProcW;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.lpszClassName = kClassName;
        RegisterClassW(&window_class);
        handle = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    }
    ~OwnWindow() {
        if (IsWindow(handle) != 0) {
            DestroyWindow(handle);
        }
        UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
    }
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;

    HWND handle = nullptr;
};

TEST(Win32WindowIdentityTest, NamesTheProcessClassAndProgramUntilTheWindowCloses) {
    OwnWindow window;
    ASSERT_NE(window.handle, nullptr);
    const PasteWindowIdentity identity = windows_window_identity(window.handle);
    EXPECT_EQ(identity.process_id, GetCurrentProcessId());
    EXPECT_EQ(identity.class_name, "ZadudededIdentityTestWindow");
    EXPECT_TRUE(identity.instance_name.empty());
    EXPECT_EQ(identity.program_name, own_program_file_name());
    EXPECT_EQ(identity.program_name.find('\\'), std::string::npos) << identity.program_name;
    // A window of a program of the same file name is another copy's.
    EXPECT_TRUE(is_palette_window(identity, own_program_file_name()));

    DestroyWindow(window.handle);
    EXPECT_EQ(windows_window_identity(window.handle), PasteWindowIdentity{});
}

}  // namespace
}  // namespace zd
