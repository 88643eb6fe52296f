// The pen's stamp: the clipboard's block at a cell, cut at the stage edges.

#include "editor/core/Stamp.h"

#include "TileBlockText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zt {
namespace {

// The 2 x 2 block "ab" over ".c" is written from (10, 5) in stage 2, column by column, so its
// changes land at (10, 5), (10, 6), (11, 5), (11, 6). Each expected change has 0 as its before
// code.
TEST(Stamp, WritesTheWholeBlockWithItsEmptyCells) {
  const TileClipboard block = test::BlockFromRows({"ab", ".c"});
  const auto changes = StampChanges(block, 2, {10, 5});
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0], (CellChange{2, 10, 5, 0, TileCodeFromChar('a')}));
  // Index 1 is the block's empty cell at column 0, row 1. By default it is written as 0 and not
  // left out.
  EXPECT_EQ(changes[1], (CellChange{2, 10, 6, 0, 0})) << "column by column; the empty cell is written";
  EXPECT_EQ(changes[3], (CellChange{2, 11, 6, 0, TileCodeFromChar('c')}));
}

// The block is three columns wide and starts at x 178, so its columns land on 178, 179 and 180.
// Column 180 lies past the stage's last column, 179.
TEST(Stamp, ATransparentStampSkipsOnlyTheEmptyCells) {
  const TileClipboard block = test::BlockFromRows({".a.", "bcd"});
  // With StampEmpty::Skipped, the '.' cells give no change. Column 178 then yields only 'b' at row
  // 1, and column 179 yields 'a' and 'c'.
  const auto changes = StampChanges(block, 0, {178, 0}, StampEmpty::Skipped);
  const std::vector<CellChange> expected = {{0, 178, 1, 0, TileCodeFromChar('b')},
                                            {0, 179, 0, 0, TileCodeFromChar('a')},
                                            {0, 179, 1, 0, TileCodeFromChar('c')}};
  EXPECT_EQ(changes, expected) << "the third column falls beyond the stage";
  // A block whose cells are all empty yields no change at all when empties are skipped.
  EXPECT_TRUE(StampChanges(test::BlockFromRows({"..", ".."}), 0, {0, 0}, StampEmpty::Skipped).empty());
}

// Each case counts the columns and rows left inside the stage. From (178, 3) that is 2 columns x 3
// rows = 6. From (179, 29) it is 1 x 1. From (-2, -1) only column 0 and rows 0 to 1 remain, giving
// 2 cells.
TEST(Stamp, IsCutAtTheStageEdges) {
  const TileClipboard block = test::BlockFromRows({"abc", "def", "ghi"});
  struct Case {
    const char* what;
    CellPos topLeft;
    std::size_t cells;
    CellPos first;
  } cases[] = {
      {"inside", {0, 0}, 9, {0, 0}},
      {"over the right edge", {178, 3}, 6, {178, 3}},
      {"over the bottom right corner", {179, 29}, 1, {179, 29}},
      {"over the left and top edges", {-2, -1}, 2, {0, 0}},
      {"wholly beyond the stage", {180, 0}, 0, {}},
  };
  for (const Case& c : cases) {
    const auto changes = StampChanges(block, 0, c.topLeft);
    EXPECT_EQ(changes.size(), c.cells) << c.what;
    if (!changes.empty()) {
      EXPECT_EQ((CellPos{changes[0].x, changes[0].y}), c.first) << c.what;
    }
    // Whatever the offset, no change may fall outside the stage.
    EXPECT_TRUE(std::ranges::all_of(changes, [](const CellChange& ch) { return InStage(ch.x, ch.y); })) << c.what;
  }
  // From (-2, -1), the block's cell (2, 1), which is 'f', is the one that lands on stage cell (0,
  // 0).
  EXPECT_EQ(StampChanges(block, 0, {-2, -1})[0].after, TileCodeFromChar('f'))
      << "the block's cell that lands on (0, 0)";
}

// An empty block and a 1 x 1 block cannot be stamped, but a 1 x 2 block can.
TEST(Stamp, NeedsMoreThanOneCell) {
  EXPECT_FALSE(CanStamp(TileClipboard()));
  EXPECT_FALSE(CanStamp(TileClipboard(1, 1)));
  EXPECT_TRUE(CanStamp(TileClipboard(1, 2)));
  // A stage number of 4 gives no changes.
  EXPECT_TRUE(StampChanges(TileClipboard(2, 2), 4, {0, 0}).empty()) << "no such stage";
}

} // namespace
} // namespace zt
