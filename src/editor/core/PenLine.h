#pragma once
// The cells a pen stroke paints between two successive pointer positions: a
// fast drag reports positions several cells apart, and the stroke takes
// every cell of the straight line between them, so it shows no gaps.

#include "editor/core/ViewCoordinates.h"

#include <vector>

namespace zt {

// The cells of the line from `from` to `to` in order, without `from` (the
// stroke painted it already) and ending with `to`; each touches the one
// before it at a side or a corner. Empty when both are the same cell.
std::vector<CellPos> PenLineCells(CellPos from, CellPos to);

} // namespace zt
