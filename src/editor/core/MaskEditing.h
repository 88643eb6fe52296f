#pragma once
// Edits of the cells a selection by tile holds: copied as their bounding
// block, emptied or filled cell by cell. The changes name the stage they
// belong to, for the edit layer to apply as one step.

#include "document/TileCode.h"
#include "editor/core/CellMask.h"
#include "editor/core/DocumentEdit.h"
#include "editor/core/TileClipboard.h"

#include <vector>

namespace zt {

class StageDocument;

// The bounding block of the cells on the current stage; cells of the block
// that are not in the mask are held empty.
TileClipboard CopyMasked(const StageDocument& doc, const CellMask& mask);
// Writes `code` into each cell of the mask (0 empties them); cells already
// holding it are left out.
std::vector<CellChange> FillMaskChanges(const StageDocument& doc, int stage, const CellMask& mask, TileCode code);

} // namespace zt
