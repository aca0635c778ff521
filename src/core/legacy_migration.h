#pragma once

#include <filesystem>
#include <functional>

#include "core/ports.h"

namespace zd {

// Kept by the main window for one run of the program, so that the conversion question is
// asked at most once per start instead of at every activation after a No or a partial
// conversion.
class LegacyMigrationState {
  public:
    bool question_asked() const { return question_asked_; }
    void mark_question_asked() { question_asked_ = true; }

  private:
    bool question_asked_ = false;
};

enum class MigrationOutcome {
    Declined,  // the user answered No
    Done,      // nothing to convert, the question was already asked, or the conversion ran
};

// Offers to give the old-style files "Button<n>.mem" of slots 1 to 60 in the executable
// directory their new names "KQ<n>.mem", never replacing a file that is already there.
// `refresh_grid` runs when no old-style file is left, before the closing message.
MigrationOutcome Migrate_Legacy_Button_Files(LegacyMigrationState& state, FileSystem& file_system,
                                             Prompter& prompter,
                                             const std::filesystem::path& executable_directory,
                                             const std::function<void()>& refresh_grid);

}  // namespace zd
