/*
 * Tests how about-box links reach the launcher and how the feedback mail target is built.
 * Shell_Open is checked against a fake launcher that records opened URLs and documents apart;
 * email_target is checked case by case for the escaping of the executable's name in the subject.
 */
#include "core/about_links.h"

#include <gtest/gtest.h>

#include "fake_launcher.h"

namespace zd {
namespace {

TEST(ShellOpenTest, HandsTheTargetToTheLauncherAsItStands) {
    testing::FakeLauncher launcher;
    // The target goes to the URL side exactly as given, space and query included, and nothing
    // reaches the document side.
    Shell_Open(launcher, "https://quorl.example.org/a b?c=d");
    ASSERT_EQ(launcher.opened_urls.size(), 1U);
    EXPECT_EQ(launcher.opened_urls[0], "https://quorl.example.org/a b?c=d");
    EXPECT_TRUE(launcher.opened_documents.empty());
}

TEST(ShellOpenTest, EmptyTargetOpensNothing) {
    testing::FakeLauncher launcher;
    // An empty target reaches neither list.
    Shell_Open(launcher, "");
    EXPECT_TRUE(launcher.opened_urls.empty());
    EXPECT_TRUE(launcher.opened_documents.empty());
}

struct MailCase {
    const char* executable;
    const char* expected;
};

class EmailTargetTest : public ::testing::TestWithParam<MailCase> {};

TEST_P(EmailTargetTest, SubjectNamesTheExecutableEscaped) {
    // The subject is the fixed prefix plus the name, where a space, '&', '=', '#', '?', '%' and
    // each non-ASCII byte become %XX, so the name's bytes cannot end the subject or begin another
    // field.
    EXPECT_EQ(email_target("quorl@example.org", GetParam().executable), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, EmailTargetTest,
    ::testing::Values(
        MailCase{"plet.exe", "mailto:quorl@example.org?subject=Shareware:%20plet.exe"},
        MailCase{"plet", "mailto:quorl@example.org?subject=Shareware:%20plet"},
        MailCase{"my tool.exe", "mailto:quorl@example.org?subject=Shareware:%20my%20tool.exe"},
        // Characters that would end the subject or start another field stay in it.
        MailCase{"a&cc=x#y?z%.exe",
                 "mailto:quorl@example.org?subject=Shareware:%20a%26cc%3Dx%23y%3Fz%25.exe"},
        MailCase{"pl\xC3\xA9t", "mailto:quorl@example.org?subject=Shareware:%20pl%C3%A9t"},
        MailCase{"", "mailto:quorl@example.org?subject=Shareware:%20"}));

}  // namespace
}  // namespace zd
