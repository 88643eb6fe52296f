#pragma once
// What the map view draws over the copied back buffer on screen only: the
// grid, the selection outline and the rectangle tool's preview.

#include "editor/core/CellMask.h"
#include "editor/core/TileSelection.h"
#include "editor/core/ViewGeometry.h"
#include "editor/map/MapViewOptions.h"

#include <vector>

class QPainter;

namespace zt {

// Lines at every multiple of the chip size across the view, in the pen style
// of gridType; with gridColType 0 they invert the pixels under them.
void DrawGrid(QPainter& painter, const ViewGeometry& view, const MapViewOptions& options);
// A dashed, inverting, 2-pixel outline.
void DrawSelectionOutline(QPainter& painter, const PixelRect& outline);
// A selection by tile: its cells in view washed, with the same outline
// along every edge between a selected and an unselected cell.
void DrawSelectedCells(QPainter& painter, const ViewGeometry& view, const CellMask& cells);
// The block of view cells the rectangle tool would fill: a grey diagonal
// cross hatch inside a 1-pixel black outline.
void DrawRectanglePreview(QPainter& painter, const CellRect& viewBlock, int chipSize);

// What a play or a check leaves over its stage: the hero's path (stage
// pixels at full chip size, one point a frame), and the cells the hero can
// reach when the checker proved the star out of reach.
struct PlayOverlay {
  int stage = -1; // the stage it belongs to (0..3); -1 for none
  std::vector<PixelPos> path;
  std::vector<CellPos> reachable;
};
// The reachable cells tinted, and the path as a thin line over them.
void DrawPlayOverlay(QPainter& painter, const ViewGeometry& view, const PlayOverlay& overlay);

} // namespace zt
