#pragma once
// The pen's stamp mode: the clipboard's block painted with its top-left
// cell at each cell the pen passes. Like a paste, the block's empty cells
// are written too, unless the stamp is transparent; the part that would fall
// beyond the stage is dropped.

#include "editor/core/DocumentEdit.h"
#include "editor/core/TileClipboard.h"
#include "editor/core/ViewCoordinates.h"

#include <vector>

namespace zt {

// What the stamp does with the block's empty cells.
enum class StampEmpty { Written, Skipped };

// The cells of `stage` the block writes with its top-left cell at
// `topLeft`, column by column; `before` is left for the edit layer to fill.
std::vector<CellChange> StampChanges(const TileClipboard& block, int stage, CellPos topLeft,
                                     StampEmpty empty = StampEmpty::Written);
// Whether the pen paints the clipboard instead of one tile: it must hold
// more than one cell.
bool CanStamp(const TileClipboard& block);

} // namespace zt
