#include "editor/core/PenLine.h"

#include <algorithm>
#include <cstdlib>

namespace zt {

std::vector<CellPos> PenLineCells(CellPos from, CellPos to) {
  // Bresenham's line: one step along the longer axis per cell, a step along
  // the shorter one whenever the error term says so.
  const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
  std::vector<CellPos> cells;
  cells.reserve(static_cast<std::size_t>(std::max(dx, -dy)));
  CellPos at = from;
  int error = dx + dy;
  while (at != to) {
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      at.y += stepY;
    }
    cells.push_back(at);
  }
  return cells;
}

} // namespace zt
