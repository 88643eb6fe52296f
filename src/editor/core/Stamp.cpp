/*
 * Lists the cell writes of stamping a clipboard block onto a stage, and decides when the pen
 * stamps instead of painting one tile.
 */
#include "editor/core/Stamp.h"

#include "document/StageGrid.h"

namespace zt {

std::vector<CellChange> StampChanges(const TileClipboard& block, int stage, CellPos topLeft, StampEmpty empty) {
  std::vector<CellChange> changes;
  if (stage < 0 || stage >= kStageCount) return changes;
  for (int i = 0; i < block.width(); ++i)
    for (int j = 0; j < block.height(); ++j) {
      const int x = topLeft.x + i, y = topLeft.y + j;
      const TileCode code = block.CodeAt(i, j);
      // Cells are dropped one at a time, so a block that overlaps the stage's edge still writes
      // the part that lies inside.
      if (!InStage(x, y) || (code == 0 && empty == StampEmpty::Skipped)) continue;
      changes.push_back(
          {static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, code});
    }
  return changes;
}

// A 1×1 block counts as a single tile, so the pen paints it normally.
bool CanStamp(const TileClipboard& block) { return block.width() * block.height() > 1; }

} // namespace zt
