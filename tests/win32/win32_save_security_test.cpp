// The new file of a save carries the access list of the file it replaces from the moment it is
// made: someone whom a private snippet keeps out must not open it while it is written.
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "platform/new_file_creator.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// Returns the current user's SID in text form, or an empty string on any failure. The first
// GetTokenInformation call passes no buffer and only learns the size needed.
std::wstring current_user_sid() {
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) == 0) {
        return {};
    }
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    const bool known = ::GetTokenInformation(token, TokenUser, user.data(), size, &size) != 0;
    ::CloseHandle(token);
    LPWSTR text = nullptr;
    if (!known || ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid,
                                           &text) == 0) {
        return {};
    }
    std::wstring sid(text);
    ::LocalFree(text);
    return sid;
}

// The access list of `file` in the system's text form; empty when it cannot be read.
std::wstring access_list_of(const std::filesystem::path& file) {
    // The descriptor comes back allocated by the system and is freed with LocalFree on every path
    // that got one.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return {};
    }
    LPWSTR text = nullptr;
    std::wstring list;
    if (::ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr) != 0) {
        list = text;
        ::LocalFree(text);
    }
    ::LocalFree(descriptor);
    return list;
}

// Replaces the file's DACL with the one parsed from the SDDL text. It is set as protected, so the
// folder's inheritable entries are not merged back in.
bool give_protected_access_list(const std::filesystem::path& file, const std::wstring& text) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1,
                                                               &descriptor, nullptr) == 0) {
        return false;
    }
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    const bool given =
        ::GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted) != 0 &&
        ::SetNamedSecurityInfoW(const_cast<wchar_t*>(file.c_str()), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, list, nullptr) == ERROR_SUCCESS;
    ::LocalFree(descriptor);
    return given;
}

// Filled by recording_flush from whichever file write_file_atomically flushes. This captures the
// access list the new file carried while it was being written, before it replaced the old one.
std::wstring flushed_access_list;

// Returning true lets the write go on as if the flush had succeeded.
bool recording_flush(const std::filesystem::path& file) {
    flushed_access_list = access_list_of(file);
    return true;
}

TEST(Win32SaveSecurity, TheNewFileCarriesTheAccessListItIsToHave) {
    const std::wstring sid = current_user_sid();
    ASSERT_FALSE(sid.empty());
    struct Case {
        const char* name;
        bool replacing_a_private_file;
    };
    // The new file first: a system without access lists of its own skips the other case.
    for (const Case entry : {Case{"a new file, which takes the folder's", false},
                             Case{"replacing a file only its owner may open", true}}) {
        SCOPED_TRACE(entry.name);
        const TempDir dir;
        dir.write("beside.txt", "a file made as any new file is");
        if (entry.replacing_a_private_file) {
            dir.write("KQ1.mem", "private");
            // A protected DACL with a single entry allowing full file access to the current user's
            // SID alone.
            const std::wstring owner_only = L"D:P(A;;FA;;;" + sid + L")";
            ASSERT_TRUE(give_protected_access_list(dir / "KQ1.mem", owner_only));
            // If the list read back differs from the one given, the private case cannot be set up
            // here, so the test is skipped.
            if (access_list_of(dir / "KQ1.mem") != owner_only) {
                GTEST_SKIP() << "this system did not keep the access list given to the file "
                                "(as Wine on this file system)";
            }
        }
        // A new file should get the same list as beside.txt, another file made fresh in the
        // folder. A replacement should keep the private file's list.
        const std::wstring expected =
            access_list_of(dir / (entry.replacing_a_private_file ? "KQ1.mem" : "beside.txt"));
        ASSERT_FALSE(expected.empty());
        // Cleared so that, if no flush runs, the empty string fails the comparison below.
        flushed_access_list.clear();
        // Both hooks are installed only around the write and reset to nullptr before any ASSERT
        // can end the test early, so a failure never leaves them installed.
        use_new_file_creator(create_new_file_for_writing);
        use_storage_flush(recording_flush);
        const bool written = write_file_atomically(dir / "KQ1.mem", "new private");
        use_storage_flush(nullptr);
        use_new_file_creator(nullptr);

        ASSERT_TRUE(written);
        EXPECT_EQ(flushed_access_list, expected) << "while the new file was written";
        EXPECT_EQ(access_list_of(dir / "KQ1.mem"), expected) << "once it replaced the old";
        EXPECT_EQ(dir.read("KQ1.mem"), "new private");
    }
}

}  // namespace
}  // namespace zd
