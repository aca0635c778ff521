#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "core/ports.h"

namespace zd {

enum class MigrationOutcome {
    Declined,  // the user answered No, now or earlier in this run
    Done,      // nothing to convert, or the conversion ran (now or earlier in this run)
};

// Kept by the main window for one run of the program, so that the conversion question is
// asked at most once per start instead of at every activation after a No or a partial
// conversion. A No stands for the rest of the run, as if declined at every activation: the
// start-up never goes on to minimise the window behind the user's back.
class LegacyMigrationState {
  public:
    std::optional<MigrationOutcome> answer() const { return answer_; }
    void record_answer(MigrationOutcome answer) { answer_ = answer; }

  private:
    std::optional<MigrationOutcome> answer_;
};

// Offers to give the old-style files "Button<n>.mem" of slots 1 to 60 in the data
// directory their new names "KQ<n>.mem", never replacing a file that is already there.
// `refresh_grid` runs when no old-style file is left, before the closing message.
MigrationOutcome Migrate_Legacy_Button_Files(LegacyMigrationState& state, FileSystem& file_system,
                                             Prompter& prompter,
                                             const std::filesystem::path& data_directory,
                                             const std::function<void()>& refresh_grid);

}  // namespace zd
