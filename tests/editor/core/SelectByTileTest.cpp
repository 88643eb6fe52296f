// Selection by tile: the cell set, the connected and whole-stage matches,
// and the edits of the selected cells.

#include "editor/core/MaskEditing.h"
#include "editor/core/TileMatch.h"

#include "TileBlockText.h"
#include "document/StageDocument.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using Rows = std::vector<std::string>;

// FromBlock clips the block to the stage: {178, 28, 183, 33} keeps columns 178 and 179 and rows 28
// and 29, four cells, with exclusive right and bottom bounds; a block wholly left of the stage
// leaves the mask empty.
TEST(CellMask, FromABlockKeepsItsStagePart) {
  const CellMask mask = CellMask::FromBlock({178, 28, 183, 33});
  EXPECT_EQ(mask.Count(), 4);
  EXPECT_EQ(mask.Bounds(), (CellRect{178, 28, 180, 30}));
  EXPECT_TRUE(mask.Has({179, 29}));
  EXPECT_FALSE(mask.Has({180, 29}));
  EXPECT_TRUE(CellMask::FromBlock({-3, -3, 0, 5}).empty());
}

// Add drops each cell outside the stage, and an empty mask has the default CellRect as its bounds.
TEST(CellMask, CellsBeyondTheStageAreNeverHeld) {
  CellMask mask;
  mask.Add({-1, 0});
  mask.Add({180, 3});
  mask.Add({5, 30});
  EXPECT_TRUE(mask.empty());
  EXPECT_EQ(mask.Bounds(), CellRect{});
}

// ForEach visits by column, then by row within a column, whatever the order of Add; Bounds is the
// smallest block holding every cell.
TEST(CellMask, VisitsColumnByColumn) {
  CellMask mask;
  for (const CellPos cell : {CellPos{7, 1}, CellPos{2, 9}, CellPos{2, 3}}) mask.Add(cell);
  std::vector<CellPos> order;
  mask.ForEach([&](CellPos cell) { order.push_back(cell); });
  EXPECT_EQ(order, (std::vector<CellPos>{{2, 3}, {2, 9}, {7, 1}}));
  EXPECT_EQ(mask.Bounds(), (CellRect{2, 1, 8, 10}));
}

class SelectByTileTest : public ::testing::Test {
 protected:
  SelectByTileTest() {
    // Two areas of "a" joined only at a corner, a third one far away.
    test::PutRows(doc, 0, 0,
                  {
                      "aa..",
                      "a...",
                      ".aa.",
                      "..a0",
                  });
    // The seventh "a", joined to no other.
    doc.SetCell(100, 20, kA);
  }
  static constexpr TileCode kA = 27;
  StageDocument doc;
};

// From 0,0 the area is 0,0, 1,0 and 0,1; 1,2 touches 0,1 only at a corner, so it belongs to the
// lower area of three cells.
TEST_F(SelectByTileTest, ConnectedTakesSideNeighboursOnly) {
  const CellMask upper = ConnectedLike(doc, {0, 0});
  EXPECT_EQ(upper.Count(), 3);
  EXPECT_TRUE(upper.Has({1, 0}));
  EXPECT_FALSE(upper.Has({1, 2})) << "a corner is no connection";
  const CellMask lower = ConnectedLike(doc, {2, 3});
  EXPECT_EQ(lower.Count(), 3);
  EXPECT_EQ(lower.Bounds(), (CellRect{1, 2, 3, 4}));
}

// The empty cells form one area touching all four edges, so its bounds are the whole stage.
TEST_F(SelectByTileTest, ConnectedEmptyCellsReachTheStageEdges) {
  const CellMask empty = ConnectedLike(doc, {179, 29});
  EXPECT_EQ(empty.Bounds(), (CellRect{0, 0, 180, 30}));
  EXPECT_EQ(empty.Count(), kStageCells - 7 - 1) << "all but the 7 blocks and the unrecognised cell";
}

// A start cell outside the stage yields an empty mask rather than reading it as an empty cell.
TEST_F(SelectByTileTest, ConnectedFromBeyondTheStageSelectsNothing) {
  EXPECT_TRUE(ConnectedLike(doc, {180, 0}).empty());
  EXPECT_TRUE(ConnectedLike(doc, {0, -1}).empty());
}

// AllLike scans the whole current stage, so the far "a" at 100,20 counts too.
TEST_F(SelectByTileTest, AllLikeTakesEveryCellOfTheStage) {
  EXPECT_EQ(AllLike(doc, kA).Count(), 7);
  EXPECT_TRUE(AllLike(doc, kA).Has({100, 20}));
  const CellMask unknown = AllLike(doc, kUnknownTile);
  EXPECT_EQ(unknown.Count(), 1) << "255 matches only itself";
  EXPECT_TRUE(unknown.Has({3, 3}));
  doc.currentStage = 1;
  EXPECT_TRUE(AllLike(doc, kA).empty()) << "only the current stage";
}

// The lower area's bounds cover 1,2 to 2,3; the coin at 1,3 lies inside them but outside the mask,
// so the copy shows it as empty.
TEST_F(SelectByTileTest, CopyHoldsTheBoundsWithUnselectedCellsEmpty) {
  doc.SetCell(1, 3, 61); // a coin inside the bounds of the lower area
  const TileClipboard copy = CopyMasked(doc, ConnectedLike(doc, {2, 3}));
  EXPECT_EQ(test::RowsOf(copy), (Rows{"aa", ".a"})) << "the coin and the other cells are not selected";
  EXPECT_TRUE(CopyMasked(doc, CellMask()).empty());
}

// A change is listed only where the selected cell differs from the code: filling with "a" changes
// just 3,0, while erasing changes the three "a" cells; stage 4 does not exist, so it gives no
// changes.
TEST_F(SelectByTileTest, FillChangesOnlySelectedCellsThatDiffer) {
  CellMask mask = ConnectedLike(doc, {0, 0});
  mask.Add({3, 0}); // an empty cell
  const auto changes = FillMaskChanges(doc, 0, mask, kA);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (CellChange{0, 3, 0, 0, kA}));
  const auto erase = FillMaskChanges(doc, 0, mask, 0);
  EXPECT_EQ(erase.size(), 3u);
  EXPECT_TRUE(FillMaskChanges(doc, 4, mask, 0).empty()) << "no such stage";
}

} // namespace
} // namespace zt
