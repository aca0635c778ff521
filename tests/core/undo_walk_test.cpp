/*
 * Checks UndoWalk, which orders the ids of history entries as candidates for the next undo. With
 * no walk under way, the largest id comes first. After undone(id), only smaller ids follow, and
 * other_change ends the walk so the newest entry comes first again.
 */
#include "core/undo_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace zd {
namespace {

using Ids = std::vector<EntryId>;

TEST(UndoWalk, WithoutAWalkTheNewestComesFirst) {
    const UndoWalk walk;
    EXPECT_EQ(walk.candidates({3, 9, 1, 4}), (Ids{9, 4, 3, 1}));
    EXPECT_EQ(walk.candidates({}), Ids{});
}

// The window records every undo, so the ids grow by one entry per step.
TEST(UndoWalk, UndosInARowGoDownAndAnyOtherChangeStartsAgainFromTheNewest) {
    // Each case is a sequence of steps, with the ids the Undo steps picked.
    enum class Step { Undo, OtherChange };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Ids undone;  // by each Undo step, 0 for nothing left
    };
    const Case cases[] = {
        {"undo, undo again goes further", {Step::Undo, Step::Undo}, {3, 2}},
        {"down to the end", {Step::Undo, Step::Undo, Step::Undo, Step::Undo}, {3, 2, 1, 0}},
        {"a change, then undo undoes it",
         {Step::Undo, Step::OtherChange, Step::Undo, Step::Undo},
         {3, 5, 4}},
        {"a change after two undos is undone first",
         {Step::Undo, Step::Undo, Step::OtherChange, Step::Undo},
         {3, 2, 6}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Starts at ids 1 to 3. In "a change, then undo" the first undo picks 3 and adds 4, the
        // change adds 5 and ends the walk, then undo picks 5 and next 4.
        Ids history = {1, 2, 3};
        UndoWalk walk;
        Ids undone;
        for (const auto step : each.steps) {
            if (step == Step::OtherChange) {
                history.push_back(history.back() + 1);
                walk.other_change();
                continue;
            }
            const auto candidates = walk.candidates(history);
            // No candidate left is recorded as 0, as in "down to the end" after 3, 2 and 1.
            if (candidates.empty()) {
                undone.push_back(0);
                continue;
            }
            // An undo is itself a new entry with a larger id, so while the walk goes on it is
            // excluded.
            history.push_back(history.back() + 1);
            walk.undone(candidates.front());
            undone.push_back(candidates.front());
        }
        EXPECT_EQ(undone, each.undone);
    }
}

TEST(UndoWalk, OnlyEntriesOlderThanTheLastUndoneFollow) {
    UndoWalk walk;
    walk.undone(5);
    // After undone(5), ids 7 and 6 drop out and those below 5 come largest first: 4, then 2.
    EXPECT_EQ(walk.candidates({7, 2, 5, 6, 4}), (Ids{4, 2}));
}

}  // namespace
}  // namespace zd
