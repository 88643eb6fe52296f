/*
 * Mirrors a block of tiles. FlipClipboard moves each cell to its mirror cell and turns
 * direction-bearing tiles into their mirrored tile. It then shifts tiles whose picture spans
 * several cells so that the picture lands over the mirrored area. FlipBlockChanges copies the
 * stage part of a block on one stage into a clipboard, flips it and returns only the cells whose
 * code differs, as before/after changes.
 */
#include "editor/core/BlockFlip.h"

#include "document/StageDocument.h"
#include "document/TileCatalogue.h"

#include <algorithm>

namespace zt {
namespace {

// Cells a tile's picture spans along the mirrored axis, and how far its
// picture starts from its anchor cell along it.
struct Span {
  int cells = 1;
  int offset = 0;
};

Span SpanOf(TileCode code, Mirror mirror) {
  const PatternCell picture = TilePatternCell(code);
  const CellOffset offset = TileDrawOffset(code);
  // The picture size is rounded up to whole 32-unit cells: a width of 40 spans 2 cells, and a
  // width of 32 spans 1.
  if (mirror == Mirror::LeftRight) return {(picture.width + 31) / 32, offset.dx};
  return {(picture.height + 31) / 32, offset.dy};
}

} // namespace

TileClipboard FlipClipboard(const TileClipboard& block, Mirror mirror) {
  const int width = block.width(), height = block.height();
  const bool leftRight = mirror == Mirror::LeftRight;
  const int length = leftRight ? width : height;
  const auto mirrored = [&](int column, int row) {
    return leftRight ? CellPos{width - 1 - column, row} : CellPos{column, height - 1 - row};
  };
  TileClipboard flipped(width, height);
  struct Wide {
    CellPos at;
    int target;
  };
  std::vector<Wide> wide;
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      const TileCode code = MirroredTile(block.CodeAt(i, j), mirror);
      const CellPos at = mirrored(i, j);
      flipped.Set(at.x, at.y, code);
      const Span span = SpanOf(code, mirror);
      if (span.cells == 1) continue;
      // The anchor that puts the picture over the mirrored cells of its
      // picture: the picture covered [p + offset, p + offset + cells).
      const int p = leftRight ? i : j;
      // For example, left to right with length 5: a two-cell tile at p = 1 with offset 0 covered
      // [1, 3), whose mirror is [2, 4). Its anchor lands on cell 3, but the target 5 - 2 - 1 - 0 =
      // 2 puts the picture over [2, 4).
      wide.push_back({at, length - span.cells - p - 2 * span.offset});
    }
  for (const Wide& w : wide) {
    const int place = leftRight ? w.at.x : w.at.y;
    // The moves run only after every cell is written, so each target cell holds its final code. A
    // target outside the block, or one already filled, leaves the tile on its mirrored anchor.
    if (w.target == place || w.target < 0 || w.target >= length) continue;
    const CellPos to = leftRight ? CellPos{w.target, w.at.y} : CellPos{w.at.x, w.target};
    if (flipped.At(to.x, to.y) != 0) continue;
    flipped.Set(to.x, to.y, flipped.CodeAt(w.at.x, w.at.y));
    flipped.Set(w.at.x, w.at.y, 0);
  }
  return flipped;
}

CellRect StagePart(const CellRect& block) {
  const CellRect part{std::max(block.left, 0), std::max(block.top, 0), std::min(block.right, kStageWidth),
                      std::min(block.bottom, kStageHeight)};
  return part.width() > 0 && part.height() > 0 ? part : CellRect{};
}

std::vector<CellChange> FlipBlockChanges(const StageDocument& doc, int stage, const CellRect& block, Mirror mirror) {
  std::vector<CellChange> changes;
  const CellRect part = StagePart(block);
  if (stage < 0 || stage >= kStageCount || part.width() == 0) return changes;
  const StageGrid& grid = doc.stages[static_cast<std::size_t>(stage)];
  TileClipboard cells(part.width(), part.height());
  for (int i = 0; i < part.width(); ++i)
    for (int j = 0; j < part.height(); ++j) cells.Set(i, j, grid.at(part.left + i, part.top + j));
  const TileClipboard flipped = FlipClipboard(cells, mirror);
  for (int i = 0; i < part.width(); ++i)
    for (int j = 0; j < part.height(); ++j) {
      const TileCode before = cells.CodeAt(i, j), after = flipped.CodeAt(i, j);
      if (before != after)
        changes.push_back({static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(part.left + i),
                           static_cast<std::uint8_t>(part.top + j), before, after});
    }
  return changes;
}

} // namespace zt
