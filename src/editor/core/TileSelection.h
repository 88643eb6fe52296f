#pragma once
// The rectangle the select tool marks: two corners in view pixels (relative
// to the view's top-left, not to the stage), each the top-left pixel of a
// cell. The corners survive switching the selection off. A selection by tile
// holds stage cells instead, framed by the corners for the commands that
// work on a block.

#include "editor/core/CellMask.h"
#include "editor/core/ViewCoordinates.h"
#include "editor/core/ViewGeometry.h"

#include <optional>

namespace zt {

// A rectangle of view pixels; right and bottom are one past the last pixel.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

class TileSelection {
 public:
  bool active = false;
  PixelPos first;
  PixelPos second;
  // The stage cells of a selection by tile; none for a dragged rectangle.
  std::optional<CellMask> cells;

  // A press: the selection is on and both corners are the pressed cell's corner.
  void Start(PixelPos corner);
  // A selection by tile: the selection is on, holds `mask` and its corners
  // frame the mask's bounds at the view's present position.
  void SelectCells(CellMask mask, const ViewGeometry& view);
  // The stage cells selected: those of a selection by tile, or the
  // rectangle's cells that lie in the stage.
  CellMask StageCells(const ViewGeometry& view) const;
  // Dragging moves the second corner; true when it changed.
  bool MoveSecond(PixelPos corner);
  // Swaps coordinates so that first is the top-left and second the bottom-right corner.
  void Reorder();

  // The outline around the selected cells, whichever way the drag went.
  PixelRect Outline(int chipSize) const;
  // The selected view cells (add the scroll position for stage cells).
  CellRect ViewCells(int chipSize) const;
};

} // namespace zt
