/*
 * Builds selection masks by tile code on the current stage. One function flood-fills from a start
 * cell using an explicit stack, and the other scans the whole stage for one code.
 */
#include "editor/core/TileMatch.h"

#include "document/StageDocument.h"

#include <vector>

namespace zt {

CellMask ConnectedLike(const StageDocument& doc, CellPos start) {
  CellMask region;
  if (!InStage(start.x, start.y)) return region;
  const TileCode code = doc.GetCell(start.x, start.y);
  std::vector<CellPos> pending{start};
  // Cells are marked when they are pushed, not when they are popped, so each cell enters `pending`
  // at most once.
  region.Add(start);
  while (!pending.empty()) {
    const CellPos at = pending.back();
    pending.pop_back();
    for (const CellPos next :
         {CellPos{at.x - 1, at.y}, CellPos{at.x + 1, at.y}, CellPos{at.x, at.y + 1}, CellPos{at.x, at.y - 1}}) {
      // The stage check comes first, so the document is never read at a neighbour beyond the
      // stage.
      if (!InStage(next.x, next.y) || region.Has(next) || doc.GetCell(next.x, next.y) != code) continue;
      region.Add(next);
      pending.push_back(next);
    }
  }
  return region;
}

CellMask AllLike(const StageDocument& doc, TileCode code) {
  CellMask cells;
  // Same column-by-column scan as the stage grid loops elsewhere; an empty mask results when no
  // cell holds `code`.
  for (int x = 0; x < kStageWidth; ++x)
    for (int y = 0; y < kStageHeight; ++y)
      if (doc.GetCell(x, y) == code) cells.Add({x, y});
  return cells;
}

} // namespace zt
