/*
 * Tests the registry port and the auto-run logic against the real Run keys of both the current
 * user's root and the machine-wide root. The helpers set_value and value_in go straight through
 * the Windows API, bypassing PlatformRegistry, so a test can plant an older copy's entry and check
 * what the code under test left behind. The fixture holds one PlatformRegistry and builds an
 * AutoRunContext around it and a ScriptedPrompter whose scripted answers and recorded boxes the
 * tests inspect. TearDown deletes the shared value name from both roots after every test, and
 * StandardUserRegistry narrows the real registry to test a case the host itself would allow.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/auto_run.h"
#include "platform/host_system.h"
#include "platform/platform_registry.h"
#include "scripted_prompter.h"

namespace zd {
namespace {

using testing::ScriptedPrompter;

// Written without a leading backslash, as the Windows API takes it; auto_run_key_path() gives the
// same path with one, as the first test checks.
constexpr const wchar_t* kRunSubkey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The real registry, but the machine-wide root opens for reading only, as it does for a
// standard user on Windows (Wine lets every user write there).
class StandardUserRegistry final : public Registry {
  public:
    // Refuses full access on the machine-wide root whatever the real registry would say; every
    // other root is answered by the real registry.
    bool can_open_with_full_access(RegistryRoot root, std::string_view key_path) override {
        return root != RegistryRoot::LocalMachine &&
               real_.can_open_with_full_access(root, key_path);
    }
    // A null key for the machine-wide root makes writes and deletes there fail. open_for_reading
    // below still passes through, so the older machine-wide value can be found but not removed.
    std::unique_ptr<RegistryKey> open_existing(RegistryRoot root,
                                               std::string_view key_path) override {
        return root == RegistryRoot::LocalMachine ? nullptr : real_.open_existing(root, key_path);
    }
    std::unique_ptr<RegistryKey> open_for_reading(RegistryRoot root,
                                                  std::string_view key_path) override {
        return real_.open_for_reading(root, key_path);
    }

  private:
    PlatformRegistry real_;
};

// A string value written straight through the Windows API, as an older copy did.
void set_value(HKEY root, const std::wstring& data) {
    // RegCreateKeyExW opens the Run key, or creates it if it is absent. An ASSERT here returns
    // from this helper only; the calling test goes on.
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(root, kRunSubkey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The byte count includes the terminating null: a 3-character string takes (3 + 1) * 2 = 8
    // bytes.
    ASSERT_EQ(::RegSetValueExW(key, L"zadudeded test.exe", 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(data.c_str()),
                               static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
}

// The value's data, or "(none)".
std::wstring value_in(HKEY root) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(root, kRunSubkey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return L"(none)";
    }
    // The size is given in bytes, not characters, so 512 characters is 1024 bytes. A longer value
    // makes the query fail, which also yields "(none)".
    wchar_t data[512] = {};
    DWORD size = sizeof data;
    const LONG result = ::RegQueryValueExW(key, L"zadudeded test.exe", nullptr, nullptr,
                                           reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::wstring(data) : L"(none)";
}

// The real Run keys of the machine the tests run on (a throwaway Wine prefix), the current
// user's and the machine's. Each test uses a value name of its own and removes it afterwards.
class Win32RegistryTest : public ::testing::Test {
  protected:
    // Runs even after a failed assertion, so the value name never carries over into the next test.
    // A root whose Run key cannot be opened with full access is passed over silently.
    void TearDown() override {
        for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            HKEY key = nullptr;
            if (::RegOpenKeyExW(root, kRunSubkey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
                ::RegDeleteValueW(key, L"zadudeded test.exe");
                ::RegCloseKey(key);
            }
        }
    }

    // Each call builds a fresh context, so a test can pair the fixture's registry with a different
    // prompter or program path.
    AutoRunContext context(Prompter& prompter, const std::filesystem::path& program) {
        return {{registry, prompter, kHostSystem}, auto_run_key_path(), program};
    }

    PlatformRegistry registry;
    // The non-ASCII letter checks that the path reads back unchanged from the registry's wide
    // strings.
    const std::filesystem::path executable = L"C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe";
};

// The later tests that move or delete machine-wide values rely on this machine granting full
// access to both roots.
TEST_F(Win32RegistryTest, RunKeyPathIsTheRunKeyOfBothRoots) {
    EXPECT_EQ(kHostSystem, HostSystem::Windows);
    EXPECT_EQ(auto_run_key_path(), "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    EXPECT_TRUE(registry.can_open_with_full_access(RegistryRoot::CurrentUser, auto_run_key_path()));
    EXPECT_TRUE(
        registry.can_open_with_full_access(RegistryRoot::LocalMachine, auto_run_key_path()));
    EXPECT_NE(registry.open_for_reading(RegistryRoot::LocalMachine, auto_run_key_path()), nullptr);
}

// open_for_reading never creates a missing key, while open_existing creates it under the current
// user but not under the machine-wide root. The created key is deleted by hand because TearDown
// removes only the value.
TEST_F(Win32RegistryTest, UsersKeyThatIsMissingIsCreatedTheMachinesIsNot) {
    constexpr std::string_view missing = "\\Software\\Zadudeded Test Created Key";
    EXPECT_EQ(registry.open_for_reading(RegistryRoot::CurrentUser, missing), nullptr);
    EXPECT_NE(registry.open_existing(RegistryRoot::CurrentUser, missing), nullptr);
    EXPECT_NE(registry.open_for_reading(RegistryRoot::CurrentUser, missing), nullptr);
    EXPECT_EQ(::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Zadudeded Test Created Key"),
              ERROR_SUCCESS);
    EXPECT_EQ(registry.open_existing(RegistryRoot::LocalMachine, missing), nullptr);
}

// A read-only key reports refused writes and deletes by returning false rather than throwing.
// value_exists then shows the value untouched.
TEST_F(Win32RegistryTest, KeyOpenedForReadingReadsButNeitherWritesNorDeletes) {
    set_value(HKEY_LOCAL_MACHINE, L"C:\\Old\\zadudeded test.exe");
    const auto key = registry.open_for_reading(RegistryRoot::LocalMachine, auto_run_key_path());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->read_value("zadudeded test.exe")->text, "C:\\Old\\zadudeded test.exe");
    EXPECT_FALSE(key->write_string("zadudeded test.exe", "C:\\New\\zadudeded test.exe"));
    EXPECT_FALSE(key->delete_value("zadudeded test.exe"));
    EXPECT_TRUE(key->value_exists("zadudeded test.exe"));
}

// The single Yes answers the first of two boxes, which names the old machine-wide path. Afterwards
// the entry exists only under the current user.
TEST_F(Win32RegistryTest, EnableWritesTheUsersKeyAndMovesAnOlderMachineWideValue) {
    set_value(HKEY_LOCAL_MACHINE, L"D:\\Old\\zadudeded test.exe");
    ScriptedPrompter prompter({MessageButton::Yes});
    EXPECT_TRUE(Check_Auto_Run_Location(context(prompter, executable)));
    EXPECT_EQ(value_in(HKEY_CURRENT_USER), L"C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe");
    EXPECT_EQ(value_in(HKEY_LOCAL_MACHINE), L"(none)");
    ASSERT_EQ(prompter.boxes.size(), 2U);
    EXPECT_NE(prompter.boxes[0].text.find(" Old      = D:\\Old\\zadudeded test.exe\r\n"),
              std::string::npos);
}

// With no scripted answers, a machine-wide value already equal to this executable's path is
// accepted without asking. The option click with true then removes it and returns false, the new
// check-mark state, and shows only the removal notice.
TEST_F(Win32RegistryTest, MachineWideValueIsFoundAndRemovedWithTheOption) {
    set_value(HKEY_LOCAL_MACHINE, L"C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe");
    ScriptedPrompter prompter;
    EXPECT_TRUE(Check_Auto_Run_Location(context(prompter, executable)));
    EXPECT_EQ(value_in(HKEY_CURRENT_USER), L"(none)");
    EXPECT_FALSE(Auto_Run_at_Windows_Startup_OptionClick(context(prompter, executable), true));
    EXPECT_EQ(value_in(HKEY_LOCAL_MACHINE), L"(none)");
    EXPECT_FALSE(Check_Auto_Run_Location(context(prompter, executable)));
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"This program (zadudeded test.exe) will now no-longer run "
                                       "automatically at Windows Start-Up."});
}

// Both roots hold the value. Under StandardUserRegistry the user's copy is deleted but the
// machine's is not, so the check mark stays, the next check still finds the entry, and a single
// Error box explains why.
TEST_F(Win32RegistryTest, MachineWideValueAStandardUserMayNotRemoveIsReported) {
    const std::wstring path = L"C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe";
    set_value(HKEY_LOCAL_MACHINE, path);
    set_value(HKEY_CURRENT_USER, path);
    StandardUserRegistry standard_user;
    ScriptedPrompter prompter;
    const AutoRunContext ctx{
        {standard_user, prompter, kHostSystem}, auto_run_key_path(), executable};
    EXPECT_TRUE(Check_Auto_Run_Location(ctx));
    EXPECT_TRUE(Auto_Run_at_Windows_Startup_OptionClick(ctx, true)) << "the check mark stays";
    EXPECT_EQ(value_in(HKEY_CURRENT_USER), L"(none)");
    EXPECT_EQ(value_in(HKEY_LOCAL_MACHINE), path);
    EXPECT_TRUE(Check_Auto_Run_Location(ctx)) << "still found";
    ASSERT_EQ(prompter.boxes.size(), 1U);
    EXPECT_EQ(prompter.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(prompter.boxes[0].text,
              "Error: The required Registry Key settings \r\n"
              "could not be removed from the Windows Registry.  \r\n\r\n"
              "An older copy of this program made them for every user of this PC, \r\n"
              "and only an administrator may remove them.  \r\n\r\n"
              " Error Key   = "
              "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\r\n"
              " Error Item  = zadudeded test.exe\r\n\r\n"
              "Until they are removed, the program still runs automatically at Windows Start-Up.");
}

// Inspects the raw value Enable_Auto_Run wrote under the current user only. The same handle stays
// open across Disable_Auto_Run, so the later query on it shows the value gone.
TEST_F(Win32RegistryTest, EnableWritesAStringThatReadsBackAndDisableDeletesIt) {
    ScriptedPrompter prompter;
    EXPECT_TRUE(Enable_Auto_Run(context(prompter, executable)));

    EXPECT_EQ(value_in(HKEY_LOCAL_MACHINE), L"(none)") << "nothing machine-wide";
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kRunSubkey, 0, KEY_READ, &key), ERROR_SUCCESS);
    wchar_t data[256] = {};
    DWORD size = sizeof data;
    DWORD type = REG_NONE;
    EXPECT_EQ(::RegQueryValueExW(key, L"zadudeded test.exe", nullptr, &type,
                                 reinterpret_cast<BYTE*>(data), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::wstring(data), L"C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe");
    // A path of n characters takes (n + 1) * 2 bytes once its terminator is counted.
    EXPECT_EQ(size, (std::wstring(data).size() + 1) * sizeof(wchar_t)) << "with its terminator";

    EXPECT_TRUE(Check_Auto_Run_Location(context(prompter, executable)));
    EXPECT_TRUE(Disable_Auto_Run(context(prompter, executable)));
    EXPECT_EQ(::RegQueryValueExW(key, L"zadudeded test.exe", nullptr, nullptr, nullptr, nullptr),
              ERROR_FILE_NOT_FOUND);
    ::RegCloseKey(key);
    EXPECT_FALSE(Check_Auto_Run_Location(context(prompter, executable)));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{
                  "This program (zadudeded test.exe) will now run automatically at Windows "
                  "Start-Up.",
                  "This program (zadudeded test.exe) will now no-longer run automatically at "
                  "Windows Start-Up."}));
}

// Enabling with another path first leaves an entry for another copy. The Yes answer replaces it
// with this executable's path, which is read back through Read_Registry_String.
TEST_F(Win32RegistryTest, EntryForAnotherCopyIsOfferedForUpdate) {
    ScriptedPrompter setup;
    ASSERT_TRUE(Enable_Auto_Run(context(setup, L"D:\\Old\\zadudeded test.exe")));
    ScriptedPrompter prompter({MessageButton::Yes});
    EXPECT_TRUE(Check_Auto_Run_Location(context(prompter, executable)));
    ASSERT_EQ(prompter.boxes.size(), 2U);
    EXPECT_NE(prompter.boxes[0].text.find(" Old      = D:\\Old\\zadudeded test.exe\r\n"),
              std::string::npos);
    EXPECT_EQ(Read_Registry_String(registry, RegistryRoot::CurrentUser, auto_run_key_path(),
                                   "zadudeded test.exe"),
              "C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe");
}

// A REG_DWORD stored under the program's value name makes the check throw an AppError naming the
// value. Disable_Auto_Run still succeeds, so such a value can be cleared.
TEST_F(Win32RegistryTest, ValueOfAnotherTypeIsInvalidData) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, kRunSubkey, 0, KEY_ALL_ACCESS, &key),
              ERROR_SUCCESS);
    const DWORD number = 7;
    ASSERT_EQ(::RegSetValueExW(key, L"zadudeded test.exe", 0, REG_DWORD,
                               reinterpret_cast<const BYTE*>(&number), sizeof number),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
    ScriptedPrompter prompter;
    try {
        Check_Auto_Run_Location(context(prompter, executable));
        FAIL() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'zadudeded test.exe'");
    }
    EXPECT_TRUE(Disable_Auto_Run(context(prompter, executable)));
}

// For a machine-wide key that does not exist, the checked write and the checked delete each return
// false and show a box, two in all. A read returns an empty string, and the final RegOpenKeyExW
// shows the key was never created.
TEST_F(Win32RegistryTest, KeyThatDoesNotExistIsReportedAndNotCreated) {
    constexpr std::string_view missing = "\\Software\\Zadudeded Missing Key";
    ScriptedPrompter prompter;
    const RegistryAccess access{registry, prompter, kHostSystem};
    EXPECT_FALSE(registry.can_open_with_full_access(RegistryRoot::LocalMachine, missing));
    EXPECT_EQ(registry.open_existing(RegistryRoot::LocalMachine, missing), nullptr);
    EXPECT_FALSE(Write_Registry_String_Checked(access, RegistryRoot::LocalMachine, missing,
                                               "zadudeded test.exe", "C:\\plet.exe"));
    EXPECT_FALSE(Delete_Registry_Value_Checked(access, RegistryRoot::LocalMachine, missing,
                                               "zadudeded test.exe"));
    EXPECT_EQ(
        Read_Registry_String(registry, RegistryRoot::LocalMachine, missing, "zadudeded test.exe"),
        "");
    ASSERT_EQ(prompter.boxes.size(), 2U);
    EXPECT_EQ(prompter.boxes[0].text,
              "Error: The specified Registry Key for this operation \r\n"
              "does NOT exist on your PC.  \r\n\r\n"
              " Error Key   = \\Software\\Zadudeded Missing Key\r\n"
              " Error Item  = zadudeded test.exe\r\n"
              " Error Value = C:\\plet.exe\r\n\r\n"
              "Please contact the program's author.");
    HKEY key = nullptr;
    EXPECT_NE(
        ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Zadudeded Missing Key", 0, KEY_READ, &key),
        ERROR_SUCCESS);
}

// The path is 3 + 3000 + 19 = 3022 characters, 6046 bytes with the terminator, far beyond
// value_in's buffer. Reading it through the port must still return it whole. After the delete,
// read_value gives nullopt rather than an empty string.
TEST_F(Win32RegistryTest, LongValueReadsBackWhole) {
    const std::string long_path = "C:\\" + std::string(3000, 'x') + "\\zadudeded test.exe";
    const auto key = registry.open_existing(RegistryRoot::CurrentUser, auto_run_key_path());
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->write_string("zadudeded test.exe", long_path));
    const auto value = key->read_value("zadudeded test.exe");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, RegistryValueType::String);
    EXPECT_EQ(value->text, long_path);
    EXPECT_TRUE(key->value_exists("zadudeded test.exe"));
    EXPECT_TRUE(key->delete_value("zadudeded test.exe"));
    EXPECT_FALSE(key->value_exists("zadudeded test.exe"));
    EXPECT_EQ(key->read_value("zadudeded test.exe"), std::nullopt);
}

}  // namespace
}  // namespace zd
