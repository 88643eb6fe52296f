// Find and replace of tiles over stages, counted before the change and
// applied through the edit layer as one step.

#include "editor/core/TileReplace.h"

#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

constexpr TileCode kBlock = 27, kCoin = 61, kBoss = 19;

class TileReplaceTest : public ::testing::Test {
 protected:
  // FourStage makes stages 0 to 3 all available. The blocks are placed three in stage 0, one in
  // stage 1, none in stage 2 and two in stage 3, which gives the counts {3, 1, 0, 2} below.
  TileReplaceTest() {
    doc.stageType = StageType::FourStage;
    Put(0, {{0, 0}, {179, 29}, {50, 10}});
    Put(1, {{3, 4}});
    Put(3, {{7, 7}, {8, 7}});
  }
  void Put(int stage, std::initializer_list<CellPos> cells) {
    // This writes straight into the stage grid with at(), not through an edit.
    for (const CellPos cell : cells) doc.stages[static_cast<std::size_t>(stage)].at(cell.x, cell.y) = kBlock;
  }

  StageDocument doc;
};

// Each listed stage number is counted at most once. Numbers outside 0 to 3 select nothing.
TEST_F(TileReplaceTest, CountsEachChosenStage) {
  struct Case {
    const char* what;
    std::vector<int> stages;
    std::array<int, kStageCount> counts;
  } cases[] = {
      {"every stage", {0, 1, 2, 3}, {3, 1, 0, 2}},
      {"one stage", {3}, {0, 0, 0, 2}},
      {"a stage named twice counts once", {1, 1}, {0, 1, 0, 0}},
      {"numbers that are no stage", {-1, 4}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The request holds the tile to find, the tile to put, the stages and an optional cell mask.
    // std::nullopt here leaves the search unlimited by any selection.
    const auto changes = ReplaceChanges(doc, {kBlock, kCoin, c.stages, std::nullopt});
    EXPECT_EQ(CountByStage(changes), c.counts) << c.what;
    for (const CellChange& change : changes) {
      EXPECT_EQ(change.before, kBlock) << c.what;
      EXPECT_EQ(change.after, kCoin) << c.what;
    }
  }
}

TEST_F(TileReplaceTest, TheSameTileChangesNothing) {
  // When the find tile and the replace tile are the same, no changes are produced.
  EXPECT_TRUE(ReplaceChanges(doc, {kBlock, kBlock, {0, 1, 2, 3}, std::nullopt}).empty());
}

TEST_F(TileReplaceTest, InsideASelectionOnlyItsCellsChange) {
  // The mask reaches past the stage's bottom-right corner. Of stage 0's three blocks, only (179,
  // 29) lies inside it; (0, 0) and (50, 10) are outside.
  const CellMask corner = CellMask::FromBlock({170, 25, 185, 35}); // across the stage's corner
  const auto changes = ReplaceChanges(doc, {kBlock, 0, {0}, corner});
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (CellChange{0, 179, 29, kBlock, 0}));
}

TEST_F(TileReplaceTest, EmptyCellsAndBossesAreTilesLikeAnyOther) {
  doc.stages[2].at(10, 3) = kBoss;
  const auto bosses = ReplaceChanges(doc, {kBoss, kCoin, {2}, std::nullopt});
  EXPECT_EQ(CountByStage(bosses)[2], 1);
  const auto empties = ReplaceChanges(doc, {0, kCoin, {1}, std::nullopt});
  // Stage 1 holds a single block, so every other cell matches code 0, which gives kStageCells - 1
  // changes.
  EXPECT_EQ(CountByStage(empties)[1], kStageCells - 1);
}

// All six replacements go into one DocumentEdit. The history therefore advances by one step, and a
// single Undo restores every stage and clears the modified flag.
TEST_F(TileReplaceTest, AppliedAsOneStepThatUndoes) {
  DocumentEditor editor(doc);
  DocumentEdit edit;
  edit.name = "置換";
  edit.cells = ReplaceChanges(doc, {kBlock, kCoin, {0, 1, 2, 3}, std::nullopt});
  editor.Apply(std::move(edit));
  EXPECT_EQ(doc.stages[3].at(8, 7), kCoin);
  EXPECT_EQ(doc.stages[0].at(179, 29), kCoin);
  EXPECT_TRUE(doc.modified());
  EXPECT_EQ(editor.history().position(), 1u);
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(doc.stages[3].at(8, 7), kBlock);
  EXPECT_EQ(doc.stages[1].at(3, 4), kBlock);
  EXPECT_FALSE(doc.modified());
}

} // namespace
} // namespace zt
