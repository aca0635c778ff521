/*
 * Decides from the folder lock state and the answer on the front-request channel whether this
 * start runs and whether it serves later starts.
 */
#include "gui/one_copy_start.h"

#include "core/ports.h"
#include "core/unlocked_start.h"
#include "gui/front_request_channel.h"

namespace zd {

OneCopyStart settle_one_copy(FolderLock::State lock, const QString& channel, Prompter& prompter,
                             const std::filesystem::path& data_directory) {
    // Holding the lock means no other copy runs on the folder, so the defaults apply: run and
    // serve.
    if (lock == FolderLock::State::Held) {
        return {};
    }
    FrontRequestCall call(channel);
    if (lock == FolderLock::State::HeldElsewhere) {
        allow_lock_holder_to_come_forward();
        call.ask_to_come_forward();
        return {.run = false, .serve = false};
    }
    // With no answer on the channel no copy is running, so this one runs and serves.
    if (!call.answered()) {
        return {};
    }
    // Running beside an answering copy leaves the channel to that copy.
    if (start_beside_running_copy(prompter, data_directory)) {
        return {.run = true, .serve = false};
    }
    allow_lock_holder_to_come_forward();
    call.ask_to_come_forward();
    return {.run = false, .serve = false};
}

}  // namespace zd
