/*
 * Exercises the checked registry write and delete and the plain read against a fake registry and a
 * scripted prompter. Every fixture helper addresses plet.exe under the Run key of the current
 * user, so tests differ only in how the fake is primed. Failures found by checking the result end
 * in one Ok-only error box and a false return. A refused write instead raises AppError with no
 * box. The Linux case shows that box wording follows the host.
 */
#include "core/registry_helpers.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "fake_registry.h"
#include "scripted_prompter.h"

namespace zd {
namespace {

using testing::FakeRegistry;
using testing::ScriptedPrompter;

constexpr std::string_view kRunKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class RegistryHelpersTest : public ::testing::Test {
  protected:
    // Bundles the fake store, the prompter and the host into the access argument the checked
    // helpers take. The host changes the wording of the boxes.
    RegistryAccess access(HostSystem host = HostSystem::Windows) {
        return {registry, prompter, host};
    }

    bool write(std::string_view data, HostSystem host = HostSystem::Windows) {
        return Write_Registry_String_Checked(access(host), RegistryRoot::CurrentUser, kRunKey,
                                             "plet.exe", data);
    }

    bool remove(HostSystem host = HostSystem::Windows) {
        return Delete_Registry_Value_Checked(access(host), RegistryRoot::CurrentUser, kRunKey,
                                             "plet.exe");
    }

    std::string read() {
        return Read_Registry_String(registry, RegistryRoot::CurrentUser, kRunKey, "plet.exe");
    }

    // Requires exactly one error box with only an Ok button and this exact text. ScriptedPrompter
    // answers one-button boxes itself, so no scripted answer is needed.
    void expect_one_error_box(std::string_view text) {
        ASSERT_EQ(prompter.boxes.size(), 1U);
        EXPECT_EQ(prompter.boxes[0].kind, MessageKind::Error);
        EXPECT_EQ(prompter.boxes[0].buttons, std::vector{MessageButton::Ok});
        EXPECT_EQ(prompter.boxes[0].text, text);
    }

    FakeRegistry registry;
    ScriptedPrompter prompter;
};

TEST_F(RegistryHelpersTest, WriteStoresTheTextAndReadsItBack) {
    registry.add_key(kRunKey);
    EXPECT_TRUE(write("C:\\Program Files\\Zadudeded\\plet.exe"));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(read(), "C:\\Program Files\\Zadudeded\\plet.exe");
    // open_keys must be back to 0, meaning every key the helper opened was also closed.
    EXPECT_EQ(registry.open_keys, 0);
}

TEST_F(RegistryHelpersTest, WriteToAMissingKeyShowsTheMissingKeyBoxWithTheValue) {
    EXPECT_FALSE(write("C:\\Tools\\plet.exe"));
    expect_one_error_box(
        "Error: The specified Registry Key for this operation \r\n"
        "does NOT exist on your PC.  \r\n\r\n"
        " Error Key   = \\Software\\Microsoft\\Windows\\CurrentVersion\\Run\r\n"
        " Error Item  = plet.exe\r\n"
        " Error Value = C:\\Tools\\plet.exe\r\n\r\n"
        "Please contact the program's author.");
    // The failed write does not create the key, so values still returns nullptr for it.
    EXPECT_EQ(registry.values(kRunKey), nullptr);
}

TEST_F(RegistryHelpersTest, WriteThatDoesNotReadBackShowsTheNotSavedBox) {
    registry.add_key(kRunKey);
    // garble_writes makes the stored text differ from what was written, so the write fails its
    // read-back and shows the not-saved box.
    registry.garble_writes = true;
    EXPECT_FALSE(write("C:\\Tools\\plet.exe"));
    expect_one_error_box(
        "Error: The required settings could not be created \r\n"
        "or saved in the Windows Registry.  \r\n\r\n"
        " Error Key   = \\Software\\Microsoft\\Windows\\CurrentVersion\\Run\r\n"
        " Error Item  = plet.exe\r\n"
        " Error Value = C:\\Tools\\plet.exe\r\n\r\n"
        "Please contact the program's author.");
}

TEST_F(RegistryHelpersTest, LinuxBoxesNameTheAutostartFolder) {
    constexpr std::string_view folder = "/home/ann/.config/autostart";
    // Three failures in order, one box each: a missing folder, a garbled write, and a value kept
    // after deletion. On the Linux host the texts say Autostart Folder and Desktop Autostart
    // Folder where the Windows boxes say Registry Key and Windows Registry.
    EXPECT_FALSE(Write_Registry_String_Checked(access(HostSystem::Linux), RegistryRoot::CurrentUser,
                                               folder, "plet", "/opt/plet"));
    registry.add_key(folder);
    registry.garble_writes = true;
    EXPECT_FALSE(Write_Registry_String_Checked(access(HostSystem::Linux), RegistryRoot::CurrentUser,
                                               folder, "plet", "/opt/plet"));
    registry.set_string(folder, "plet", "/opt/plet");
    registry.keep_deleted = true;
    EXPECT_FALSE(Delete_Registry_Value_Checked(access(HostSystem::Linux), RegistryRoot::CurrentUser,
                                               folder, "plet"));
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{
                  "Error: The specified Autostart Folder for this operation \r\n"
                  "does NOT exist on your PC.  \r\n\r\n"
                  " Error Key   = /home/ann/.config/autostart\r\n"
                  " Error Item  = plet\r\n"
                  " Error Value = /opt/plet\r\n\r\n"
                  "Please contact the program's author.",
                  "Error: The required settings could not be created \r\n"
                  "or saved in the Desktop Autostart Folder.  \r\n\r\n"
                  " Error Key   = /home/ann/.config/autostart\r\n"
                  " Error Item  = plet\r\n"
                  " Error Value = /opt/plet\r\n\r\n"
                  "Please contact the program's author.",
                  "Error: The required Autostart Folder settings \r\n"
                  "could not be removed from the Desktop Autostart Folder.  \r\n\r\n"
                  " Error Key   = /home/ann/.config/autostart\r\n"
                  " Error Item  = plet\r\n\r\n"
                  "Please contact the program's author.",
              }));
}

TEST_F(RegistryHelpersTest, RefusedWriteRaisesFailedToSetDataAndClosesTheKey) {
    registry.add_key(kRunKey);
    // A refused write raises AppError instead of returning false, shows no box, and still leaves
    // no key open.
    registry.refuse_writes = true;
    try {
        write("C:\\Tools\\plet.exe");
        FAIL() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'plet.exe'");
    }
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(registry.open_keys, 0);
}

TEST_F(RegistryHelpersTest, DeleteRemovesThePresentValue) {
    registry.set_string(kRunKey, "plet.exe", "C:\\Tools\\plet.exe");
    registry.set_string(kRunKey, "other.exe", "C:\\other.exe");
    EXPECT_TRUE(remove());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(registry.values(kRunKey)->contains("plet.exe"));
    EXPECT_TRUE(registry.values(kRunKey)->contains("other.exe"));
}

// A value missing under an existing key counts as already deleted, so the delete returns true with
// no box.
TEST_F(RegistryHelpersTest, DeletingAValueAlreadyGoneSucceedsSilently) {
    registry.add_key(kRunKey);
    EXPECT_TRUE(remove());
    EXPECT_TRUE(prompter.boxes.empty());
}

// Delete boxes have no Error Value line, unlike the write boxes.
TEST_F(RegistryHelpersTest, DeleteFromAMissingKeyShowsTheMissingKeyBoxWithoutAValueLine) {
    EXPECT_FALSE(remove());
    expect_one_error_box(
        "Error: The specified Registry Key for this operation \r\n"
        "does NOT exist on your PC.  \r\n\r\n"
        " Error Key   = \\Software\\Microsoft\\Windows\\CurrentVersion\\Run\r\n"
        " Error Item  = plet.exe\r\n\r\n"
        "Please contact the program's author.");
}

TEST_F(RegistryHelpersTest, ValueLeftAfterDeletionShowsTheNotRemovedBox) {
    registry.set_string(kRunKey, "plet.exe", "C:\\Tools\\plet.exe");
    registry.keep_deleted = true;
    EXPECT_FALSE(remove());
    expect_one_error_box(
        "Error: The required Registry Key settings \r\n"
        "could not be removed from the Windows Registry.  \r\n\r\n"
        " Error Key   = \\Software\\Microsoft\\Windows\\CurrentVersion\\Run\r\n"
        " Error Item  = plet.exe\r\n\r\n"
        "Please contact the program's author.");
}

// Each absence, including an empty value of another type, reads as empty text and shows no box.
TEST_F(RegistryHelpersTest, ReadGivesEmptyTextForEveryAbsence) {
    EXPECT_EQ(read(), "") << "missing key";
    registry.add_key(kRunKey);
    EXPECT_EQ(read(), "") << "missing value";
    registry.set_string(kRunKey, "plet.exe", "");
    EXPECT_EQ(read(), "") << "empty value";
    registry.set_other(kRunKey, "plet.exe", 0);
    EXPECT_EQ(read(), "") << "empty value of another type";
    EXPECT_TRUE(prompter.boxes.empty());
}

// A non-empty value of another type raises AppError naming the value, and the key is closed even
// though the read threw.
TEST_F(RegistryHelpersTest, ReadingANonStringValueRaisesInvalidDataType) {
    registry.set_other(kRunKey, "plet.exe", 4);
    try {
        read();
        FAIL() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'plet.exe'");
    }
    EXPECT_EQ(registry.open_keys, 0);
}

}  // namespace
}  // namespace zd
