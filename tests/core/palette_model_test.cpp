/*
 * Drives a PaletteModel over a temporary data directory and checks how it maps buttons to slots,
 * pages through groups, and builds pages from plet.ini. Captions live in the [plet] section under
 * ButtonN_Caption and Button_GroupN_Caption, and each slot's text lives in KQN.mem. The model must
 * have open_all_groups called before a later first group sticks. A page shown with show narrows
 * the first group to what the view can hold. Group names are written only between group_name_typed
 * and commit_group_name. reread reports only captions changed by others.
 */
#include "core/palette_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini_file.h"
#include "platform/platform_file_system.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// Opens plet.ini again on each call, so every check reads what is on disk at that moment.
IniFile settings_in(const TempDir& dir) {
    return IniFile::open(dir / "plet.ini");
}

// open_all_groups comes before set_view and any set_first_group; without it the first group stays
// at 1.
PaletteModel opened_model(const TempDir& dir, GridView view = GridView::Buttons15) {
    PaletteModel model(dir.path());
    model.open_all_groups();
    model.set_view(view);
    return model;
}

// Each group holds 15 slots, so slot = (first_group − 1) × 15 + index; for example, group 3 with
// index 16 gives 30 + 16 = 46.
struct SlotCase {
    int index;
    int first_group;
    int slot;
};

TEST(PaletteModel, EachButtonStandsForItsSlotAndBack) {
    const TempDir dir;
    const std::vector<SlotCase> cases = {
        {1, 1, 1}, {15, 1, 15}, {16, 1, 16}, {60, 1, 60}, {1, 3, 31}, {16, 3, 46}, {60, 47, 750},
    };
    for (const auto& [index, group, slot] : cases) {
        PaletteModel model = opened_model(dir, GridView::Buttons60);
        model.set_first_group(group);
        EXPECT_EQ(model.slot_at(index), slot) << index << " v=" << group;
        EXPECT_EQ(model.index_of(slot), index) << slot << " v=" << group;
    }
}

TEST(PaletteModel, TheFirstGroupStaysAtOneUntilAllGroupsOpen) {
    const TempDir dir;
    PaletteModel model(dir.path());
    model.set_first_group(7);
    EXPECT_EQ(model.first_group(), 1);
    model.open_all_groups();
    model.set_first_group(7);
    EXPECT_EQ(model.first_group(), 7);
    // A group past the last one is clamped to kGroupCount rather than refused.
    model.set_first_group(99);
    EXPECT_EQ(model.first_group(), kGroupCount);
}

struct PagingCase {
    GridView view;
    int first_group;
    PagingCommand command;
    int shown_first_group;  // after the page is shown, which narrows it to the view
};

// Paging alone may leave the first group beyond what the view can reach; show then narrows it so
// the view's last column holds the last group. Buttons60 spans four groups, so Last gives 47 and
// shows 47 to 50. Buttons45 from 48 gives 47.
TEST(PaletteModel, PagingKeepsTheLastColumnOnTheLastGroup) {
    const TempDir dir;
    const std::vector<PagingCase> cases = {
        {GridView::Buttons15, 1, PagingCommand::Previous, 1},
        {GridView::Buttons15, 1, PagingCommand::Next, 2},
        {GridView::Buttons15, 50, PagingCommand::Next, 50},
        {GridView::Buttons15, 20, PagingCommand::First, 1},
        {GridView::Buttons15, 20, PagingCommand::Last, 50},
        {GridView::Buttons60, 20, PagingCommand::Last, 47},
        {GridView::Buttons60, 47, PagingCommand::Next, 47},
        {GridView::Buttons45, 48, PagingCommand::Previous, 47},
    };
    for (const auto& c : cases) {
        PaletteModel model = opened_model(dir, c.view);
        model.set_first_group(c.first_group);
        model.page(c.command);
        model.show(settings_in(dir));
        EXPECT_EQ(model.first_group(), c.shown_first_group)
            << static_cast<int>(c.view) << " from " << c.first_group;
    }
}

TEST(PaletteModel, APageShowsTheStoredCaptionsAndGroupNames) {
    const TempDir dir;
    dir.write("plet.ini",
              "[plet]\r\nButton31_Caption=Thirty-one\r\nButton60_Caption=Sixty\r\n"
              "Button_Group3_Caption=Third\r\nButton_Group5_Caption=\r\n");
    // Buttons30 from group 3 puts slots 31 to 60 on buttons 1 to 30, which is why captions[29] is
    // slot 60.
    PaletteModel model = opened_model(dir, GridView::Buttons30);
    model.set_first_group(3);
    const PalettePage page = model.show(settings_in(dir));
    EXPECT_EQ(page.captions[0], "Thirty-one");
    EXPECT_EQ(page.captions[29], "Sixty");
    // Beyond the view's columns nothing is shown.
    EXPECT_EQ(page.captions[30], "");
    EXPECT_EQ(page.first_group.text, "Third");
    // The hint always names the group number, even when a name is stored.
    EXPECT_EQ(page.first_group.hint, "Group = 3");
    // Group 4 has no stored name, so its label falls back to the numbered form.
    EXPECT_EQ(page.other_groups[0].text, "Group = 4");
    EXPECT_TRUE(page.first_and_previous_enabled);
    EXPECT_TRUE(page.next_and_last_enabled);

    // A name stored empty is kept empty in the box, where it can be typed over.
    model.set_first_group(5);
    EXPECT_EQ(model.show(settings_in(dir)).first_group.text, "");

    model.set_first_group(50);
    const PalettePage last = model.show(settings_in(dir));
    // Buttons30 shows two groups, so 50 narrows to 49; with the last group on screen, next and
    // last are disabled.
    EXPECT_EQ(model.first_group(), 49);
    EXPECT_FALSE(last.next_and_last_enabled);
    EXPECT_EQ(last.other_groups[0].text, "Group = 50");
    // Past the last group a label shows nothing at all.
    EXPECT_EQ(last.other_groups[1].text, "");
    EXPECT_EQ(last.other_groups[1].hint, "");
}

TEST(PaletteModel, ATypedGroupNameIsStoredOnlyWhenOneWasTyped) {
    const TempDir dir;
    PaletteModel model = opened_model(dir);
    model.set_first_group(4);
    // Without a preceding group_name_typed, the commit writes nothing and does not even create
    // plet.ini.
    model.commit_group_name("not typed");
    EXPECT_FALSE(dir.exists("plet.ini"));

    model.group_name_typed();
    EXPECT_TRUE(model.group_name_pending());
    model.commit_group_name("Fourth");
    EXPECT_FALSE(model.group_name_pending());
    EXPECT_EQ(settings_in(dir).read_string("plet", "Button_Group4_Caption", "?"), "Fourth");

    // Showing a page drops a name typed and not committed, as the box then shows the stored one.
    model.group_name_typed();
    model.show(settings_in(dir));
    EXPECT_FALSE(model.group_name_pending());
}

struct DefinitionCase {
    std::string typed_name;
    std::string text;
    std::string caption;
    std::string stored_name;
};

// Slot 18 is button 3 from group 2. A text without a name shows "<No Name>" but stores an empty
// name, and an empty text with no name leaves the slot undefined.
TEST(PaletteModel, AStoredDefinitionGivesTheCaptionItsButtonShows) {
    const std::vector<DefinitionCase> cases = {
        {"Name", "text", "Name", "Name"},
        {"", "text", "<No Name>", ""},
        {"", "", "", ""},
        {"Name only", "", "Name only", "Name only"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        PaletteModel model = opened_model(dir);
        model.set_first_group(2);
        EXPECT_EQ(model.store_definition(model.slot_at(3), c.typed_name, c.text, false), c.caption);
        EXPECT_EQ(dir.read("KQ18.mem"), c.text);
        EXPECT_EQ(settings_in(dir).read_string("plet", "Button18_Caption", "?"), c.stored_name);
    }
}

TEST(PaletteModel, AnExchangeMovesTextsAndStoredCaptions) {
    const TempDir dir;
    dir.write("plet.ini", "[plet]\r\nButton1_Caption=One\r\n");
    dir.write("KQ1.mem", "first");
    PaletteModel model = opened_model(dir);
    PlatformFileSystem file_system;
    // Each side receives the other's former caption, and the text file moves, so KQ1.mem is gone
    // because slot 2 had none.
    const ExchangedCaptions captions = model.exchange(file_system, 1, 2);
    EXPECT_EQ(captions.source, "");
    EXPECT_EQ(captions.target, "One");
    EXPECT_EQ(dir.read("KQ2.mem"), "first");
    EXPECT_FALSE(dir.exists("KQ1.mem"));
}

TEST(PaletteModel, ARereadTellsOnlyTheCaptionsChangedSinceTheGridLastShowedOrStoredThem) {
    const TempDir dir;
    dir.write("plet.ini", "[plet]\r\nButton1_Caption=One\r\nButton2_Caption=Two\r\n");
    dir.write("KQ1.mem", "one");
    PaletteModel model = opened_model(dir, GridView::Buttons30);
    model.show(settings_in(dir));
    // The program's own writes: a text without a name, which shows "<No Name>", and an exchange.
    EXPECT_EQ(model.store_definition(3, "", "text", false), "<No Name>");
    PlatformFileSystem file_system;
    model.exchange(file_system, 1, 16);
    std::vector<int> changed;
    // The model already knows its own store and exchange, so the reread reports neither.
    model.reread(settings_in(dir), changed);
    EXPECT_EQ(changed, std::vector<int>{});

    // Another program renames slot 2 and names slot 17, on screen in the second column, and
    // slot 40, off screen.
    IniFile settings = settings_in(dir);
    settings.write_string("plet", "Button2_Caption", "Renamed");
    settings.write_string("plet", "Button17_Caption", "Seventeen");
    settings.write_string("plet", "Button40_Caption", "Forty");
    settings.write_string("plet", "Button_Group2_Caption", "Synced");
    settings.save();
    // Unlike show, reread leaves a typed name pending.
    model.group_name_typed();
    const PalettePage page = model.reread(settings_in(dir), changed);
    // Slot 40 lies beyond the 30 buttons shown from group 1, so only 2 and 17 are reported.
    EXPECT_EQ(changed, (std::vector<int>{2, 17}));
    EXPECT_EQ(page.captions[1], "Renamed");
    EXPECT_EQ(page.other_groups[0].text, "Synced");
    EXPECT_TRUE(model.group_name_pending());
}

// Any non-empty caption marks a defined slot, even a single space.
TEST(PaletteModel, ASlotIsDefinedByItsCaption) {
    EXPECT_TRUE(PaletteModel::is_defined("<No Name>"));
    EXPECT_TRUE(PaletteModel::is_defined(" "));
    EXPECT_FALSE(PaletteModel::is_defined(""));
}

}  // namespace
}  // namespace zd
