/*
 * Picks the history entries an Undo may take, using the id the walk last undid.
 */
#include "core/undo_walk.h"

#include <algorithm>
#include <functional>

namespace zd {

std::vector<EntryId> UndoWalk::candidates(std::vector<EntryId> ids) const {
    if (last_undone_) {
        // The entry undone last is dropped as well, so two undos in a row never take the same
        // entry.
        std::erase_if(ids, [this](EntryId id) { return id >= *last_undone_; });
    }
    std::sort(ids.begin(), ids.end(), std::greater<>());
    return ids;
}

}  // namespace zd
