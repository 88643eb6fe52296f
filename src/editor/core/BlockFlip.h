#pragma once
// Mirroring a block of tiles left to right or upside down. Tiles whose
// meaning has a direction turn into their mirrored tile (document/
// TileMirror.h). A tile whose picture spans several cells moves so that its
// picture covers the mirrored cells, when the cell it moves to lies in the
// block and is empty; otherwise it stays on the mirrored cell of its anchor,
// so a flip never loses a tile.

#include "document/TileMirror.h"
#include "editor/core/DocumentEdit.h"
#include "editor/core/TileClipboard.h"
#include "editor/core/ViewCoordinates.h"

#include <vector>

namespace zt {

class StageDocument;

TileClipboard FlipClipboard(const TileClipboard& block, Mirror mirror);

// The part of a block that lies in the stage.
CellRect StagePart(const CellRect& block);
// The changes that mirror the stage part of `block` on `stage` in place;
// cells beyond the stage take no part.
std::vector<CellChange> FlipBlockChanges(const StageDocument& doc, int stage, const CellRect& block, Mirror mirror);

} // namespace zt
