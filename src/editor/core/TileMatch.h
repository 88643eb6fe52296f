#pragma once
// Selection by tile on the current stage: the cells connected to a clicked
// cell that hold its tile, or every cell of the stage holding a tile.
// Codes compare as bytes, so the unrecognised code 255 matches only itself.

#include "document/TileCode.h"
#include "editor/core/CellMask.h"

namespace zt {

class StageDocument;

// The 4-connected region (no diagonal steps) of cells holding the start
// cell's code; no cells when the start lies beyond the stage.
CellMask ConnectedLike(const StageDocument& doc, CellPos start);
// Every cell holding `code`.
CellMask AllLike(const StageDocument& doc, TileCode code);

} // namespace zt
