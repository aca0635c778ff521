/*
 * Keeps the slots' earlier contents before each change and puts them back on request.
 * keep_before_change snapshots the named slots from the settings file and data folder and records
 * them in the change history. undo_last_change and show_history both go through put_back, which
 * keeps the current state first, so an undo or restore is itself a recorded change.
 * show_outside_changes rereads the settings after another program has written them.
 */
#include "core/ini_file.h"
#include "core/slot_snapshot.h"
#include "gui/button_grid_view.h"
#include "gui/history_dialog.h"
#include "gui/main_window.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"
#include "gui/snippet_search.h"

namespace zd {
namespace {

constexpr const char* kGoAheadUnkept =
    "\n\nThe history of changes cannot keep the button as it is now, so this change could not "
    "be undone. Go ahead all the same ?";
constexpr const char* kNothingToUndo = "There is no change left to undo.";
constexpr const char* kEntryGone = "This change is no longer in the history.";

}  // namespace

// Every slot is snapshot before anything is recorded, so one failing snapshot keeps none of them.
// A failed record or an AppError asks the user, and the answer is returned, with true meaning go
// ahead without keeping.
bool MainWindow::keep_before_change(ChangeKind kind, const std::vector<int>& slot_numbers) {
    std::string failure;
    try {
        const IniFile settings = IniFile::open(model_.settings_file());
        std::vector<SlotSnapshot> before;
        before.reserve(slot_numbers.size());
        for (const int slot : slot_numbers) {
            before.push_back(snapshot_of_slot(settings, context_.data_directory, slot));
        }
        const RecordOutcome outcome = history_.record(kind, std::move(before));
        if (outcome.recorded()) {
            return true;
        }
        failure = outcome.error_message;
    } catch (const AppError& error) {
        failure = error.what();
    }
    return context_.prompter.ask_yes_no(MessageKind::Warning, failure + kGoAheadUnkept);
}

void MainWindow::undo_last_change() {
    const std::optional<HistoryEntry> entry = history_.next_to_undo();
    if (!entry) {
        context_.prompter.inform(kNothingToUndo);
        return;
    }
    // The entry is marked undone only after a put-back that went ahead, so declining leaves it as
    // the next to undo.
    if (put_back(*entry, ChangeKind::Undo)) {
        history_.undone(entry->id);
    }
}

void MainWindow::show_history() {
    HistoryDialog& dialog = windows_.history();
    dialog.show_entries(history_.list());
    context_.modal_ui.exec(dialog);
    const std::optional<EntryId> chosen = dialog.chosen();
    if (!chosen) {
        return;
    }
    const std::optional<HistoryEntry> entry = history_.load(*chosen);
    if (!entry) {
        context_.prompter.inform(kEntryGone);
        return;
    }
    put_back(*entry, ChangeKind::Restore);
}

bool MainWindow::put_back(const HistoryEntry& entry, ChangeKind kind) {
    // Slot numbers follow snapshot order, and show_slot below pages to the first one, so front()
    // needs the entry to hold at least one snapshot.
    std::vector<int> slot_numbers;
    slot_numbers.reserve(entry.record.snapshots.size());
    for (const SlotSnapshot& snapshot : entry.record.snapshots) {
        slot_numbers.push_back(snapshot.slot);
    }
    if (!keep_before_change(kind, slot_numbers)) {
        return false;
    }
    put_back_slots(context_.data_directory, entry.record.snapshots);
    for (const int slot : slot_numbers) {
        note_slots_written({slot});
    }
    // The restored caption shows at once, paged to when it is off screen.
    show_slot(slot_numbers.front());
    refresh_grid();
    return true;
}

void MainWindow::show_outside_changes() {
    std::vector<int> changed;
    const PalettePage page = model_.reread(IniFile::open(model_.settings_file()), changed);
    for (const int index : changed) {
        // changed holds 1-based button indexes, so index 3 takes captions[2].
        grid_->set_caption(index, to_qstring(page.captions[static_cast<std::size_t>(index - 1)]));
    }
    // A group name being typed stays in its box, to be stored as a paging command stores it.
    grid_->show_group_names(page, model_.group_name_pending());
    if (snippet_search_ != nullptr) {
        snippet_search_->refresh();
    }
}

}  // namespace zd
