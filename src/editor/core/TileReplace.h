#pragma once
// Find and replace of one tile by another, on chosen stages, optionally
// only inside a set of cells (a selection), with the number of cells it
// changes on each stage before anything is changed.

#include "document/StageGrid.h"
#include "editor/core/CellMask.h"
#include "editor/core/DocumentEdit.h"

#include <array>
#include <optional>
#include <vector>

namespace zt {

class StageDocument;

struct TileReplace {
  TileCode from = 0;
  TileCode to = 0;
  std::vector<int> stages;        // 0-based; numbers outside 0..3 are passed over
  std::optional<CellMask> inside; // when given, only these cells of each stage
};

// Every cell to change, stage by stage, each column by column; none when
// `from` and `to` are the same tile.
std::vector<CellChange> ReplaceChanges(const StageDocument& doc, const TileReplace& replace);
// How many of the changes fall on each stage.
std::array<int, kStageCount> CountByStage(const std::vector<CellChange>& changes);

} // namespace zt
