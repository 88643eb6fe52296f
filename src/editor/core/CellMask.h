#pragma once
// A set of cells of one stage: what a selection by tile holds, or a
// rectangle selection's stage part, for the edits that work cell by cell.

#include "document/StageGrid.h"
#include "editor/core/ViewCoordinates.h"

#include <bitset>

namespace zt {

class CellMask {
 public:
  // The block's cells that lie in the stage.
  static CellMask FromBlock(const CellRect& block);

  void Add(CellPos cell) {
    if (InStage(cell.x, cell.y)) bits_.set(Index(cell));
  }
  bool Has(CellPos cell) const { return InStage(cell.x, cell.y) && bits_.test(Index(cell)); }
  int Count() const { return static_cast<int>(bits_.count()); }
  bool empty() const { return bits_.none(); }
  // The smallest block holding every cell; an empty block for no cells.
  CellRect Bounds() const;

  // Calls `visit` for each cell, column by column, each column top to bottom.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (int x = 0; x < kStageWidth; ++x)
      for (int y = 0; y < kStageHeight; ++y)
        if (bits_.test(Index({x, y}))) visit(CellPos{x, y});
  }

  bool operator==(const CellMask&) const = default;

 private:
  static std::size_t Index(CellPos cell) { return static_cast<std::size_t>(cell.x * kStageHeight + cell.y); }

  std::bitset<kStageCells> bits_;
};

} // namespace zt
