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

constexpr const wchar_t* kRunSubkey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The real Run key of the machine the tests run on (a throwaway Wine prefix). Each test
// uses a value name of its own and removes it afterwards.
class Win32RegistryTest : public ::testing::Test {
  protected:
    void TearDown() override {
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunSubkey, 0, KEY_ALL_ACCESS, &key) ==
            ERROR_SUCCESS) {
            ::RegDeleteValueW(key, L"zadudeded test.exe");
            ::RegCloseKey(key);
        }
    }

    AutoRunContext context(Prompter& prompter, const std::filesystem::path& program) {
        return {{registry, prompter, kHostSystem}, auto_run_key_path(), program};
    }

    PlatformRegistry registry;
    const std::filesystem::path executable = L"C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe";
};

TEST_F(Win32RegistryTest, RunKeyPathIsTheMachineRunKey) {
    EXPECT_EQ(kHostSystem, HostSystem::Windows);
    EXPECT_EQ(auto_run_key_path(), "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    EXPECT_TRUE(
        registry.can_open_with_full_access(RegistryRoot::LocalMachine, auto_run_key_path()));
}

TEST_F(Win32RegistryTest, EnableWritesAStringThatReadsBackAndDisableDeletesIt) {
    ScriptedPrompter prompter;
    EXPECT_TRUE(Enable_Auto_Run(context(prompter, executable)));

    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunSubkey, 0, KEY_READ, &key), ERROR_SUCCESS);
    wchar_t data[256] = {};
    DWORD size = sizeof data;
    DWORD type = REG_NONE;
    EXPECT_EQ(::RegQueryValueExW(key, L"zadudeded test.exe", nullptr, &type,
                                 reinterpret_cast<BYTE*>(data), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::wstring(data), L"C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe");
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

TEST_F(Win32RegistryTest, EntryForAnotherCopyIsOfferedForUpdate) {
    ScriptedPrompter setup;
    ASSERT_TRUE(Enable_Auto_Run(context(setup, L"D:\\Old\\zadudeded test.exe")));
    ScriptedPrompter prompter({MessageButton::Yes});
    EXPECT_TRUE(Check_Auto_Run_Location(context(prompter, executable)));
    ASSERT_EQ(prompter.boxes.size(), 2U);
    EXPECT_NE(prompter.boxes[0].text.find(" Old      = D:\\Old\\zadudeded test.exe\r\n"),
              std::string::npos);
    EXPECT_EQ(Read_Registry_String(registry, RegistryRoot::LocalMachine, auto_run_key_path(),
                                   "zadudeded test.exe"),
              "C:\\Program Files\\Zadudeded Ä\\zadudeded test.exe");
}

TEST_F(Win32RegistryTest, ValueOfAnotherTypeIsInvalidData) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunSubkey, 0, KEY_ALL_ACCESS, &key),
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

TEST_F(Win32RegistryTest, LongValueReadsBackWhole) {
    const std::string long_path = "C:\\" + std::string(3000, 'x') + "\\zadudeded test.exe";
    const auto key = registry.open_existing(RegistryRoot::LocalMachine, auto_run_key_path());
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
