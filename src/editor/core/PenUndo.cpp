/*
 * Rebuilds the pen's undo list by replaying the applied part of the history. Pen steps push their
 * cells to the front, trimmed to the undo depth. Undo steps remove the matching cell by stage and
 * position.
 */
#include "editor/core/PenUndo.h"

#include <algorithm>
#include <string_view>

namespace zt {

std::vector<CellChange> PenUndoCells(const EditHistory& history) {
  std::vector<CellChange> cells; // newest first
  const std::vector<DocumentEdit>& steps = history.steps();
  // Only steps before position() count, so steps undone through the history take no part.
  for (std::size_t i = 0; i < history.position(); ++i) {
    const DocumentEdit& step = steps[i];
    if (step.name == std::string_view(kPenStepName)) {
      for (const CellChange& cell : step.cells) {
        cells.insert(cells.begin(), cell);
        // The trim runs per cell, so one stroke of six cells leaves only its last four.
        if (cells.size() > static_cast<std::size_t>(kPenUndoDepth)) cells.pop_back();
      }
    } else if (step.name == std::string_view(kPenUndoStepName)) {
      for (const CellChange& undone : step.cells) {
        const auto same = std::find_if(cells.begin(), cells.end(), [&undone](const CellChange& c) {
          return c.stage == undone.stage && c.x == undone.x && c.y == undone.y;
        });
        // Only the first match is erased, which is the newest entry for that cell.
        if (same != cells.end()) cells.erase(same);
      }
    }
  }
  return cells;
}

} // namespace zt
