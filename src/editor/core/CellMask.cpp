/*
 * Builds masks from blocks by clipping them to the stage, and reduces a mask to its bounding
 * block.
 */
#include "editor/core/CellMask.h"

#include <algorithm>

namespace zt {

CellMask CellMask::FromBlock(const CellRect& block) {
  CellMask mask;
  for (int x = std::max(block.left, 0); x < std::min(block.right, kStageWidth); ++x)
    for (int y = std::max(block.top, 0); y < std::min(block.bottom, kStageHeight); ++y) mask.bits_.set(Index({x, y}));
  return mask;
}

CellRect CellMask::Bounds() const {
  // The bounds start inverted so that the first cell sets every edge; with no cells they would
  // stay inverted, hence the empty check below.
  CellRect bounds{kStageWidth, kStageHeight, 0, 0};
  ForEach([&](CellPos cell) {
    bounds.left = std::min(bounds.left, cell.x);
    bounds.top = std::min(bounds.top, cell.y);
    bounds.right = std::max(bounds.right, cell.x + 1);
    bounds.bottom = std::max(bounds.bottom, cell.y + 1);
  });
  return empty() ? CellRect{} : bounds;
}

} // namespace zt
