#pragma once
// The last four pen edits, newest first: where and what the cell held before.
// Each entry remembers the stage it was recorded in, so undoing after a
// stage switch restores the cell that was edited, not the same place of the
// stage shown now.

#include "document/TileCode.h"

#include <array>
#include <optional>

namespace zt {

struct UndoEntry {
  int x = -1; // -1: an empty entry
  int y = -1;
  TileCode code = 0; // the code before the edit
  int stage = 0;
  bool empty() const { return x == -1; }
  bool operator==(const UndoEntry&) const = default;
};

class UndoHistory {
 public:
  static constexpr int kDepth = 4;

  // Records an edit; the oldest of four entries is dropped.
  void Push(int x, int y, TileCode oldCode, int stage = 0);
  // Takes the newest entry out; nothing when the history is empty.
  std::optional<UndoEntry> Pop();
  bool CanUndo() const { return !entries_[0].empty(); }
  // Entry 0 is the newest.
  const UndoEntry& Entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }

 private:
  std::array<UndoEntry, kDepth> entries_{};
};

} // namespace zt
