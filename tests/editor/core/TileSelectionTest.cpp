// The select tool's corners.

#include "editor/core/TileSelection.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// Start puts both corners on the pressed pixel. The outline at chip 32 then covers the one cell
// under it, from (64, 32) to (96, 64).
TEST(TileSelection, StartSetsBothCornersAndSwitchesOn) {
  TileSelection selection;
  selection.Start({64, 32});
  EXPECT_TRUE(selection.active);
  EXPECT_EQ(selection.first, (PixelPos{64, 32}));
  EXPECT_EQ(selection.second, (PixelPos{64, 32}));
  EXPECT_EQ(selection.Outline(32), (PixelRect{64, 32, 96, 64})) << "one cell";
}

TEST(TileSelection, OutlineAndCellsDoNotDependOnTheDragDirection) {
  TileSelection selection;
  selection.Start({96, 64});
  // MoveSecond reports false when the corner does not move, and true when it does.
  EXPECT_FALSE(selection.MoveSecond({96, 64}));
  EXPECT_TRUE(selection.MoveSecond({32, 0}));
  // After an up-left drag from (96, 64) to (32, 0), the outline still includes the whole cell
  // under each corner, so it spans x 32..128 and y 0..96.
  EXPECT_EQ(selection.Outline(32), (PixelRect{32, 0, 128, 96}));
  EXPECT_EQ(selection.ViewCells(32), (CellRect{1, 0, 4, 3}));
  // At chip 16 the same pixels give columns 32/16 = 2 up to 96/16 + 1 = 7, and rows 0 up to 64/16
  // + 1 = 5.
  EXPECT_EQ(selection.ViewCells(16), (CellRect{2, 0, 7, 5}));
}

TEST(TileSelection, ReorderPutsTheTopLeftCornerFirst) {
  TileSelection selection;
  selection.Start({96, 0});
  selection.MoveSecond({32, 64});
  // Reorder sorts x and y separately. (96, 0) and (32, 64) therefore become (32, 0) and (96, 64).
  selection.Reorder();
  EXPECT_EQ(selection.first, (PixelPos{32, 0}));
  EXPECT_EQ(selection.second, (PixelPos{96, 64}));
}

TEST(TileSelection, ASelectionByTileFramesItsCellsAndAPressEndsIt) {
  CellMask mask;
  for (const CellPos cell : {CellPos{12, 4}, CellPos{13, 4}, CellPos{12, 6}}) mask.Add(cell);
  // At chip 16 with scroll (10, 2), stage cells (12, 4), (13, 4) and (12, 6) are view cells (2,
  // 2), (3, 2) and (2, 4). The corners are set to the top-left pixels of the bounds' first and
  // last cells.
  const ViewGeometry view{16, 10, 2, 640, 480};
  TileSelection selection;
  selection.SelectCells(mask, view);
  EXPECT_TRUE(selection.active);
  EXPECT_EQ(selection.first, (PixelPos{32, 32}));
  EXPECT_EQ(selection.second, (PixelPos{48, 64}));
  // StageCells gives back the exact mask, not its bounding box, so (13, 6) and (12, 5) stay out.
  EXPECT_EQ(selection.StageCells(view), mask);
  selection.Start({0, 0});
  EXPECT_FALSE(selection.cells.has_value()) << "a new rectangle";
  // Start drops the held mask. Pixel (0, 0) is then view cell (0, 0), which is stage cell (10, 2).
  EXPECT_EQ(selection.StageCells(view), CellMask::FromBlock({10, 2, 11, 3}));
}

// Pixels 0..160 by 0..96 at chip 32 cover 6 x 4 view cells from scroll (177, 28). Stage columns
// 180 and up and rows 30 and up are cut, leaving 3 x 2.
TEST(TileSelection, ARectangleAcrossTheStageEdgeHoldsItsStageCells) {
  TileSelection selection;
  selection.Start({0, 0});
  selection.MoveSecond({5 * 32, 3 * 32});
  const ViewGeometry view{32, 177, 28, 640, 480};
  const CellMask cells = selection.StageCells(view);
  EXPECT_EQ(cells.Count(), 3 * 2);
  EXPECT_EQ(cells.Bounds(), (CellRect{177, 28, 180, 30}));
}

} // namespace
} // namespace zt
