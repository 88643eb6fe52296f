// Mirroring blocks of tiles: the clipboard and a selection in the stage.

#include "editor/core/BlockFlip.h"

#include "TileBlockText.h"
#include "document/StageDocument.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using test::BlockFromRows;
using test::RowsOf;
using Rows = std::vector<std::string>;

// Map characters of the tiles the cases use: "a" block, "U"/"V" fire bar
// turning left/right, "1"/"2" cloud left/right half, "5"/"6" spikes up/down,
// "K" moving platform (3 cells wide), "Y" water plant (2 x 2 from its
// anchor), "S" boss (2 x 2, drawn one row up), "N" falling block (3 x 2,
// drawn one column left), "u" link pipe (2 cells wide).
struct FlipCase {
  const char* what;
  Mirror mirror;
  // Both blocks are map-character rows, top row first; flipped is the block expected after
  // FlipClipboard.
  Rows block, flipped;
};

class FlipClipboardCases : public ::testing::TestWithParam<FlipCase> {};

TEST_P(FlipClipboardCases, MirrorsCellsAndDirections) {
  const FlipCase& c = GetParam();
  // BlockFromRows and RowsOf convert between rows of map characters and a TileClipboard, so each
  // case compares plain text.
  EXPECT_EQ(RowsOf(FlipClipboard(BlockFromRows(c.block), c.mirror)), c.flipped);
}

// test::NameFromWhat builds each instance's name from its what text.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlipClipboardCases,
    ::testing::Values(
        FlipCase{"odd width keeps the middle column", Mirror::LeftRight, {"abc", "d.e"}, {"cba", "e.d"}},
        FlipCase{"even height upside down", Mirror::UpDown, {"ab", "cd", "ef", "gh"}, {"gh", "ef", "cd", "ab"}},
        FlipCase{"one column left to right", Mirror::LeftRight, {"a", "b"}, {"a", "b"}},
        FlipCase{"fire bars turn the other way left to right", Mirror::LeftRight, {"U.a", "V.."}, {"a.V", "..U"}},
        FlipCase{"fire bars turn the other way upside down", Mirror::UpDown, {"U", "a"}, {"a", "V"}},
        FlipCase{"cloud halves swap left to right", Mirror::LeftRight, {"12a"}, {"a12"}},
        FlipCase{"cloud halves stay upside down", Mirror::UpDown, {"12", ".."}, {"..", "12"}},
        FlipCase{"spikes turn upside down", Mirror::UpDown, {"55", "6."}, {"5.", "66"}},
        FlipCase{"spikes keep pointing up left to right", Mirror::LeftRight, {"5.6"}, {"6.5"}},
        FlipCase{"the unrecognised code stays", Mirror::LeftRight, {"0a."}, {".a0"}},
        FlipCase{"a platform's picture covers the mirrored cells", Mirror::LeftRight, {"K...a"}, {"a.K.."}},
        FlipCase{
            "a platform whose new anchor is taken stays on the mirrored cell", Mirror::LeftRight, {"K.b.a"}, {"a.b.K"}},
        FlipCase{"a platform reaching beyond the block stays on the mirrored cell", Mirror::LeftRight, {".K"}, {"K."}},
        FlipCase{"a falling block is drawn around its anchor and stays on it", Mirror::LeftRight, {".N..."}, {"...N."}},
        FlipCase{"a water plant moves left and right", Mirror::LeftRight, {"Y..", "..."}, {".Y.", "..."}},
        FlipCase{"a water plant moves up and down", Mirror::UpDown, {"Y", ".", "."}, {".", "Y", "."}},
        FlipCase{"a boss drawn one row up moves down", Mirror::UpDown, {".", "S", "."}, {".", ".", "S"}},
        FlipCase{"a boss left to right", Mirror::LeftRight, {"S..."}, {"..S."}},
        FlipCase{"a link pipe left to right", Mirror::LeftRight, {"u.a"}, {"au."}}),
    test::NameFromWhat());

// As long as every picture lies inside the block: a picture reaching out of
// it keeps its tile on the mirrored anchor, which the second flip may move.
TEST(FlipClipboard, TwiceGivesTheBlockBackWhenThePicturesFitInIt) {
  // The rows mix platforms, fire bars, cloud halves, spikes, a boss, a falling block and a water
  // plant, all drawn inside the 7 x 4 block.
  const Rows rows = {"K...U.1", "aS..5..", "N..Y..6", "....b.2"};
  for (const Mirror mirror : {Mirror::LeftRight, Mirror::UpDown}) {
    const TileClipboard block = BlockFromRows(rows);
    EXPECT_EQ(RowsOf(FlipClipboard(FlipClipboard(block, mirror), mirror)), rows);
  }
}

TEST(FlipClipboard, AnEmptyClipboardStaysEmpty) {
  EXPECT_TRUE(FlipClipboard(TileClipboard(), Mirror::LeftRight).empty());
}

TEST(StagePart, IsTheBlockCutAtTheStageEdges) {
  // StagePart clips to the 180 x 30 stage, with right and bottom exclusive: {178, 28, 183, 32}
  // keeps columns 178 to 179 and rows 28 to 29, and negative edges move up to 0.
  EXPECT_EQ(StagePart({178, 28, 183, 32}), (CellRect{178, 28, 180, 30}));
  EXPECT_EQ(StagePart({-2, -1, 3, 2}), (CellRect{0, 0, 3, 2}));
  EXPECT_EQ(StagePart({180, 0, 185, 3}), CellRect{}) << "wholly beyond the stage";
}

// RowsAt reads a block of any stage back as map-character rows. Apply writes a list of changes
// straight into the grids, so only the changes FlipBlockChanges computed are checked.
class FlipBlockTest : public ::testing::Test {
 protected:
  // The block's cells of a stage as rows.
  Rows RowsAt(int stage, const CellRect& block) const {
    Rows rows(static_cast<std::size_t>(block.height()));
    // Characters are appended row by row from the block's top-left, so rows[0] is the top row.
    for (int y = block.top; y < block.bottom; ++y)
      for (int x = block.left; x < block.right; ++x)
        rows[static_cast<std::size_t>(y - block.top)] +=
            TileCodeToChar(doc.stages[static_cast<std::size_t>(stage)].at(x, y));
    return rows;
  }
  void Apply(const std::vector<CellChange>& changes) {
    // Only after is written; before is ignored, and no undo history or modified flag is involved.
    for (const CellChange& c : changes) doc.stages[c.stage].at(c.x, c.y) = c.after;
  }

  StageDocument doc;
};

TEST_F(FlipBlockTest, ChangesOnlyTheCellsThatDiffer) {
  // The block is 3 x 2 at (10, 5). The row a.a is symmetric and c sits in the middle column, so
  // only b and V trade places. V becomes U as it moves.
  test::PutRows(doc, 10, 5, {"a.a", "bcV"});
  const auto changes = FlipBlockChanges(doc, 0, {10, 5, 13, 7}, Mirror::LeftRight);
  ASSERT_EQ(changes.size(), 2u) << "the row a.a and the middle cell stay";
  // A CellChange holds stage, x, y, before and after, and the list runs in scan order.
  EXPECT_EQ(changes[0], (CellChange{0, 10, 6, TileCodeFromChar('b'), TileCodeFromChar('U')}));
  EXPECT_EQ(changes[1], (CellChange{0, 12, 6, TileCodeFromChar('V'), TileCodeFromChar('b')}));
}

TEST_F(FlipBlockTest, ASelectionAcrossTheStageEdgeFlipsItsStagePart) {
  // The rows cover columns 177 to 179 and rows 28 to 29. The selection runs on to 182 x 32, past
  // the stage, but only its 3 x 2 stage part is mirrored.
  test::PutRows(doc, 177, 28, {"abc", "def"});
  Apply(FlipBlockChanges(doc, 0, {177, 28, 182, 32}, Mirror::LeftRight));
  EXPECT_EQ(RowsAt(0, {177, 28, 180, 30}), (Rows{"cba", "fed"})) << "nothing went beyond column 179";
  Apply(FlipBlockChanges(doc, 0, {177, 28, 182, 32}, Mirror::UpDown));
  EXPECT_EQ(RowsAt(0, {177, 28, 180, 30}), (Rows{"fed", "cba"})) << "nothing went beyond row 29";
}

TEST_F(FlipBlockTest, WorksOnTheNamedStageNotTheCurrentOne) {
  doc.currentStage = 2;
  // The rows land in stage 2, the current stage at the time; switching back to 0 shows
  // FlipBlockChanges uses its stage argument.
  test::PutRows(doc, 0, 0, {"ab"});
  doc.currentStage = 0;
  const auto changes = FlipBlockChanges(doc, 2, {0, 0, 2, 1}, Mirror::LeftRight);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].stage, 2);
  EXPECT_TRUE(FlipBlockChanges(doc, 0, {0, 0, 2, 1}, Mirror::LeftRight).empty()) << "stage 1 is empty there";
  // Stage 4 is outside the document, so no changes are produced.
  EXPECT_TRUE(FlipBlockChanges(doc, 4, {0, 0, 2, 1}, Mirror::LeftRight).empty()) << "no such stage";
}

} // namespace
} // namespace zt
