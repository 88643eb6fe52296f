#pragma once
// The map view's zoom: steps from 25 % to 400 % of the 32-pixel chips, each
// a whole number of pixels per cell, and the scroll position that keeps the
// cell under the pointer under it when the zoom changes.

#include "editor/core/ViewGeometry.h"

namespace zt {

inline constexpr int kZoomSteps[] = {25, 50, 75, 100, 150, 200, 300, 400};

// The chip size of a zoom in percent.
constexpr int ZoomChipSize(int percent) { return kFullChipSize * percent / 100; }
// The zoom one step in or out from `percent` (a zoom between two steps goes
// to the next one that way); the first and last step stay.
int ZoomIn(int percent);
int ZoomOut(int percent);
// The scroll position at `chipSize` that leaves the stage cell under
// `pointer` (view pixels) under it, as far as whole cells allow; scroll
// bars clamp it to the stage.
CellPos ScrollKeepingCell(const ViewGeometry& view, PixelPos pointer, int chipSize);

} // namespace zt
