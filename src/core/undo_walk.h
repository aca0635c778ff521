#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zd {

// An entry's id: its sequence number, larger for every newer entry.
using EntryId = std::uint64_t;

// Which history entry "Undo Last Change" puts back. Undos that follow each other walk down
// the history: each takes the newest entry older than the one undone last. Any other change
// ends the walk, and the next Undo takes the newest entry again; as every undo is recorded
// too (its entry keeps the slots as the undo found them), that Undo undoes the undos. A new
// start begins without a walk, so the first Undo after it likewise takes the newest entry.
class UndoWalk {
  public:
    // Of `ids` (in any order), those the next Undo may take, best first: newest first, and
    // only those older than the entry last undone while the walk goes on. When the first
    // cannot be read, the next one stands in for it.
    std::vector<EntryId> candidates(std::vector<EntryId> ids) const;

    // The entry an Undo has just put back.
    void undone(EntryId id) { last_undone_ = id; }
    // A change other than an undo: the next Undo starts again from the newest entry.
    void other_change() { last_undone_.reset(); }

  private:
    std::optional<EntryId> last_undone_;
};

}  // namespace zd
