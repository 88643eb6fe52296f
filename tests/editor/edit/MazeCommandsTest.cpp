// The maze over the selection and over the whole stage.

#include "MapEditFixture.h"

#include "editor/core/BulkOperations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace zt {
namespace {

constexpr TileCode kWall = 27;
constexpr TileCode kCoin = 61;

class MazeCommandsTest : public ::testing::Test, public test::MapEditFixture {
 protected:
  MazeCommandsTest() { view.SelectTile(kWall); }
  // Lists wall cells in the half-open block, where right and bottom are excluded, column by
  // column.
  std::vector<CellPos> WallsIn(const CellRect& block) const {
    std::vector<CellPos> walls;
    for (int x = block.left; x < block.right; ++x)
      for (int y = block.top; y < block.bottom; ++y)
        if (doc.GetCell(x, y) == kWall) walls.push_back({x, y});
    return walls;
  }
};

TEST_F(MazeCommandsTest, AFiveByFiveSelectionGetsAFrameAPillarAndOneWallBesideIt) {
  page->ScrollTo(20, 3);
  doc.stages[0].Fill(kCoin);
  // The drag runs from bottom-right to top-left, and the selection still covers the same five by
  // five block.
  Select({5, 5}, {1, 1}); // stage cells 21..25 x 4..8
  commands->MakeMaze();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(doc.GetCell(21 + i, 4), kWall);
    EXPECT_EQ(doc.GetCell(21 + i, 8), kWall);
    EXPECT_EQ(doc.GetCell(21, 4 + i), kWall);
    EXPECT_EQ(doc.GetCell(25, 4 + i), kWall);
  }
  EXPECT_EQ(doc.GetCell(23, 6), kWall) << "the pillar";
  // The half-open block 22..24 by 5..7 is the 3 by 3 interior. It must hold the pillar and exactly
  // one more wall.
  const std::vector<CellPos> inside = WallsIn({22, 5, 25, 8});
  ASSERT_EQ(inside.size(), 2u);
  int beside = 0;
  // A cell counts as beside the pillar at (23,6) when its distance along x plus y is 1.
  for (const CellPos cell : inside) beside += std::abs(cell.x - 23) + std::abs(cell.y - 6) == 1;
  EXPECT_EQ(beside, 1);
  // Cells just outside the frame keep their coins.
  EXPECT_EQ(doc.GetCell(26, 4), kCoin);
  EXPECT_EQ(doc.GetCell(21, 9), kCoin);
  EXPECT_FALSE(view.selection().active);
  EXPECT_TRUE(doc.modified());
}

TEST_F(MazeCommandsTest, TwoRunsOnTheSameSelectionDiffer) {
  Select({0, 0}, {16, 12});
  commands->MakeMaze();
  const std::vector<CellPos> first = WallsIn({0, 0, 17, 13});
  // MakeMaze clears the selection, so it is switched back on to rerun over the same cells.
  view.selection().active = true;
  commands->MakeMaze();
  EXPECT_NE(WallsIn({0, 0, 17, 13}), first);
}

TEST_F(MazeCommandsTest, WallsOfTheEmptyTileLeaveTheSelectionEmptyAndTheDocumentUnmodified) {
  view.SelectTile(0);
  Select({2, 2}, {10, 8});
  commands->MakeMaze();
  // The fixture's stage starts empty, so walls of tile 0 leave every cell as it was.
  EXPECT_EQ(CountTiles(doc, 0), kStageCells);
  EXPECT_FALSE(doc.modified()) << "nothing changed";
}

TEST_F(MazeCommandsTest, TheFullScreenMazeSpansColumnsUpTo178AndRowsUpTo28) {
  for (const bool mini : {false, true}) {
    MapViewOptions options = view.options();
    options.mini = mini;
    // The mini option changes the view's chip size; the maze must cover the same stage cells
    // either way.
    view.SetOptions(options);
    doc.stages[0].Fill(kCoin);
    // The scroll is moved away from the origin so the check below shows the maze resets it to
    // (0,0).
    page->ScrollTo(30, 5);
    commands->MakeStageMaze();
    EXPECT_EQ(Origin(), (CellPos{0, 0})) << mini;
    EXPECT_FALSE(view.selection().active);
    EXPECT_EQ(view.selection().second, (PixelPos{0, 0}));
    for (int x = 0; x <= 178; ++x) {
      ASSERT_EQ(doc.GetCell(x, 0), kWall) << x;
      ASSERT_EQ(doc.GetCell(x, 28), kWall) << x;
    }
    for (int y = 0; y <= 28; ++y) {
      ASSERT_EQ(doc.GetCell(0, y), kWall) << y;
      ASSERT_EQ(doc.GetCell(178, y), kWall) << y;
    }
    // Column 179 and row 29 lie outside the frame and keep their coins.
    for (int y = 0; y < kStageHeight; ++y) ASSERT_EQ(doc.GetCell(179, y), kCoin) << y;
    for (int x = 0; x < kStageWidth; ++x) ASSERT_EQ(doc.GetCell(x, 29), kCoin) << x;
  }
}

} // namespace
} // namespace zt
