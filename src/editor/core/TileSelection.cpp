/*
 * Tracks the select tool's rectangle as two view-pixel corners plus an optional mask for a
 * selection by tile. Start and MoveSecond follow a drag, and SelectCells sets the mask and the
 * corners together. Outline and ViewCells derive pixels and cells from the corners at a given chip
 * size.
 */
#include "editor/core/TileSelection.h"

#include <algorithm>
#include <utility>

namespace zt {

void TileSelection::Start(PixelPos corner) {
  active = true;
  first = corner;
  second = corner;
  // A new press drops any earlier selection by tile, so StageCells falls back to the rectangle.
  cells.reset();
}

void TileSelection::SelectCells(CellMask mask, const ViewGeometry& view) {
  const CellRect bounds = mask.Bounds();
  active = true;
  first = view.CellPixel(bounds.left, bounds.top);
  // The bounds' right and bottom are one past the last cell, so the second corner takes the
  // top-left pixel of the last cell.
  second = view.CellPixel(bounds.right - 1, bounds.bottom - 1);
  cells = std::move(mask);
}

CellMask TileSelection::StageCells(const ViewGeometry& view) const {
  if (cells) return *cells;
  // The rectangle's view cells are shifted by the scroll position to become stage cells.
  const CellRect block = ViewCells(view.chipSize);
  return CellMask::FromBlock(
      {block.left + view.scrollX, block.top + view.scrollY, block.right + view.scrollX, block.bottom + view.scrollY});
}

bool TileSelection::MoveSecond(PixelPos corner) {
  if (corner == second) return false;
  second = corner;
  return true;
}

void TileSelection::Reorder() {
  if (first.x > second.x) std::swap(first.x, second.x);
  if (first.y > second.y) std::swap(first.y, second.y);
}

PixelRect TileSelection::Outline(int chipSize) const {
  // Adding chipSize to the larger corner takes in the whole last cell: corners at x 0 and 64 with
  // chip 32 give 0..96.
  return {std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x) + chipSize,
          std::max(first.y, second.y) + chipSize};
}

CellRect TileSelection::ViewCells(int chipSize) const {
  const PixelRect outline = Outline(chipSize);
  // Right and bottom stay one past the last cell: an outline right of 96 at chip 32 gives 3, one
  // past cell 2.
  return {FloorDiv(outline.left, chipSize), FloorDiv(outline.top, chipSize), FloorDiv(outline.right, chipSize),
          FloorDiv(outline.bottom, chipSize)};
}

} // namespace zt
