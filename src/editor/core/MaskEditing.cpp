/*
 * Copies and fills the cells of a CellMask. CopyMasked reads each mask cell through the document
 * and stores it offset to the mask's bounds. FillMaskChanges lists the changes for one chosen
 * stage's grid and writes nothing.
 */
#include "editor/core/MaskEditing.h"

#include "document/StageDocument.h"

namespace zt {

TileClipboard CopyMasked(const StageDocument& doc, const CellMask& mask) {
  const CellRect bounds = mask.Bounds();
  TileClipboard clipboard(bounds.width(), bounds.height());
  // A cell's place in the clipboard is its offset from the bounds: with bounds left 3 and top 5,
  // cell (4,7) goes to (1,2).
  mask.ForEach(
      [&](CellPos cell) { clipboard.Set(cell.x - bounds.left, cell.y - bounds.top, doc.GetCell(cell.x, cell.y)); });
  return clipboard;
}

std::vector<CellChange> FillMaskChanges(const StageDocument& doc, int stage, const CellMask& mask, TileCode code) {
  std::vector<CellChange> changes;
  if (stage < 0 || stage >= kStageCount) return changes;
  const StageGrid& grid = doc.stages[static_cast<std::size_t>(stage)];
  mask.ForEach([&](CellPos cell) {
    const TileCode before = grid.at(cell.x, cell.y);
    // Cells already holding `code` give no change, so filling a mask a second time yields an empty
    // list.
    if (before != code)
      changes.push_back({static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(cell.x),
                         static_cast<std::uint8_t>(cell.y), before, code});
  });
  return changes;
}

} // namespace zt
