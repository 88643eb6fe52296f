// Whole-stage counting, deleting and filling, the share text and the warp
// pipes.

#include "editor/core/BulkOperations.h"

#include "document/StageDocument.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// 27 is the 'a' block tile; 61 and 48 serve as a coin and a vertical warp pipe.
constexpr TileCode kBlock = 27;
constexpr TileCode kCoin = 61;
constexpr TileCode kPipeV = 48;

class BulkOperationsTest : public ::testing::Test {
 protected:
  StageDocument doc;
};

// Only current stage 0 is counted and cleared, so stage 1's coin survives; these bulk calls leave
// the modified flag unset.
TEST_F(BulkOperationsTest, CountsAndDeletesOnlyTheCurrentStage) {
  doc.SetCell(0, 0, kCoin);
  doc.SetCell(179, 29, kCoin);
  doc.SetCell(50, 3, kBlock);
  doc.stages[1].at(7, 7) = kCoin;
  EXPECT_EQ(CountTiles(doc, kCoin), 2);
  EXPECT_EQ(DeleteTiles(doc, kCoin), 2);
  EXPECT_EQ(CountTiles(doc, kCoin), 0);
  EXPECT_EQ(doc.GetCell(50, 3), kBlock);
  EXPECT_EQ(doc.stages[1].at(7, 7), kCoin);
  EXPECT_FALSE(doc.modified());
}

TEST_F(BulkOperationsTest, DeletingAllButOneKeepsThatCell) {
  doc.SetCell(10, 10, kCoin);
  // With the kept cell (10, 10) as the only coin, nothing is deleted and 0 is returned.
  EXPECT_EQ(DeleteTiles(doc, kCoin, CellPos{10, 10}), 0);
  doc.SetCell(11, 10, kCoin);
  EXPECT_EQ(DeleteTiles(doc, kCoin, CellPos{10, 10}), 1);
  EXPECT_EQ(doc.GetCell(10, 10), kCoin);
  EXPECT_EQ(doc.GetCell(11, 10), 0);
}

TEST_F(BulkOperationsTest, TheUnrecognisedCodeMatchesOnlyItself) {
  doc.SetCell(1, 1, kUnknownTile);
  doc.SetCell(2, 1, 65);
  EXPECT_EQ(CountTiles(doc, kUnknownTile), 1);
  // The two written cells are the only ones that are not 0; code 65 does not count as the unknown
  // code.
  EXPECT_EQ(CountTiles(doc, 0), kStageCells - 2);
}

TEST_F(BulkOperationsTest, FillsColumnsRowsAndTheStageCountingChanges) {
  doc.SetCell(4, 9, kBlock);
  // Column 4 has 30 cells and (4, 9) already holds the block, so 29 change; the return counts
  // changed cells, not the block's size.
  EXPECT_EQ(FillBlock(doc, ColumnBlock(4), kBlock), kStageHeight - 1);
  EXPECT_EQ(doc.GetCell(4, 29), kBlock);
  EXPECT_EQ(doc.GetCell(5, 9), 0);
  EXPECT_EQ(FillBlock(doc, RowBlock(29), kBlock), kStageWidth - 1);
  EXPECT_EQ(doc.GetCell(179, 29), kBlock);
  // Clearing the stage changes column 4's 30 cells plus row 29's 179 others: 30 + 180 - 1 = 209.
  EXPECT_EQ(FillBlock(doc, StageBlock(), 0), kStageHeight + kStageWidth - 1);
  EXPECT_EQ(CountTiles(doc, 0), kStageCells);
  // A second clear finds nothing to change and returns 0.
  EXPECT_EQ(FillBlock(doc, StageBlock(), 0), 0);
}

TEST(RatioText, IsTheShortestFormWithFifteenDigits) {
  const struct {
    int count;
    const char* text;
  } cases[] = {{1, "0.0185185185185185"}, {2, "0.037037037037037"}, {54, "1"}, {27, "0.5"}, {5400, "100"}, {0, "0"},
               {5399, "99.9814814814815"}};
  // The text is count / 54 with at most fifteen significant digits and no trailing zeros. For
  // example, 1 / 54 = 0.0185185185185185, 2 / 54 = 0.037037037037037 and 5400 / 54 = 100.
  for (const auto& c : cases) EXPECT_EQ(RatioText(c.count), c.text) << c.count;
}

TEST_F(BulkOperationsTest, OnlyTheFourPipesAreWarpPipes) {
  EXPECT_FALSE(IsWarpPipe(46)); // "t"
  for (TileCode code = 47; code <= 50; ++code) EXPECT_TRUE(IsWarpPipe(code)) << int{code};
  EXPECT_FALSE(IsWarpPipe(51)); // "y"
  EXPECT_FALSE(IsWarpPipe(kUnknownTile));
}

TEST_F(BulkOperationsTest, TheWarpPartnerIsTheFirstOtherCellInScanOrder) {
  doc.SetCell(100, 5, kPipeV);
  EXPECT_EQ(FindWarpPartner(doc, {100, 5}), std::nullopt) << "a single pipe";
  doc.SetCell(120, 2, kPipeV);
  doc.SetCell(30, 20, kPipeV);
  doc.SetCell(30, 25, kPipeV);
  // The scan runs down each column from x = 0 and always starts from the stage's start, so (30,
  // 20) comes before (120, 2). For (30, 20), the first other pipe is (30, 25).
  EXPECT_EQ(FindWarpPartner(doc, {100, 5}), (CellPos{30, 20}));
  EXPECT_EQ(FindWarpPartner(doc, {30, 20}), (CellPos{30, 25}));
}

TEST(CentringScroll, PutsTheCellNearTheMiddleOfTheView) {
  // With 32-pixel cells, a 640 x 480 view holds 20 x 15 cells, giving (100 - 10, 20 - 7). With
  // 16-pixel cells it gives (100 - 20, 20 - 15).
  EXPECT_EQ(CentringScroll({100, 20}, ViewGeometry{32, 0, 0, 640, 480}), (CellPos{90, 13}));
  EXPECT_EQ(CentringScroll({100, 20}, ViewGeometry{16, 0, 0, 640, 480}), (CellPos{80, 5}));
  EXPECT_EQ(CentringScroll({3, 2}, ViewGeometry{32, 0, 0, 640, 480}), (CellPos{-7, -5})) << "the bars clamp";
}

} // namespace
} // namespace zt
