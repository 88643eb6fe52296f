/*
 * Steps the zoom through the sorted kZoomSteps table, and computes the scroll that keeps a cell
 * under the pointer.
 */
#include "editor/core/Zoom.h"

#include <algorithm>
#include <iterator>

namespace zt {

int ZoomIn(int percent) {
  // upper_bound gives the first step above `percent`: 120 goes to 150 and 150 to 200, while 400 or
  // more stays at 400.
  const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return next == std::end(kZoomSteps) ? kZoomSteps[std::size(kZoomSteps) - 1] : *next;
}

int ZoomOut(int percent) {
  const auto* at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  // The step before lower_bound's result is the largest one below `percent`: 120 and 150 both go
  // to 100.
  return at == std::begin(kZoomSteps) ? kZoomSteps[0] : *std::prev(at);
}

CellPos ScrollKeepingCell(const ViewGeometry& view, PixelPos pointer, int chipSize) {
  const CellPos cell = view.StageCellAt(pointer);
  // Cell 40 under pointer x 100 at chip 16 lies 6 whole cells into the view, giving scroll 34.
  return {cell.x - FloorDiv(pointer.x, chipSize), cell.y - FloorDiv(pointer.y, chipSize)};
}

} // namespace zt
