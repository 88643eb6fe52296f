/*
 * Holds four entries in place, newest at index 0, shifting them on each push and pop.
 */
#include "editor/core/UndoHistory.h"

#include <algorithm>

namespace zt {

void UndoHistory::Push(int x, int y, TileCode oldCode, int stage) {
  std::shift_right(entries_.begin(), entries_.end(), 1);
  entries_[0] = {x, y, oldCode, stage};
}

std::optional<UndoEntry> UndoHistory::Pop() {
  if (!CanUndo()) return std::nullopt;
  const UndoEntry newest = entries_[0];
  std::shift_left(entries_.begin(), entries_.end(), 1);
  // The slot freed at the end is reset to an empty entry (x −1), so CanUndo turns false after the
  // last pop.
  entries_.back() = {};
  return newest;
}

} // namespace zt
