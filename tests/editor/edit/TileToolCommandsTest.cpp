// The tile tools on the map page: the find and replace dialog, flips of the
// selection and the clipboard, selection by tile and what the selection
// commands do with it, the stamp, lines and the recent tiles.

#include "MapEditFixture.h"

#include "editor/edit/ClipboardView.h"
#include "editor/edit/TileReplaceDialog.h"
#include "editor/edit/TileToolCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zt::test {
namespace {

constexpr TileCode kBlock = 27;     // "a"
constexpr TileCode kCoin = 61;      // "9"
constexpr TileCode kFireLeft = 21;  // "U"
constexpr TileCode kFireRight = 22; // "V"

class TileToolCommandsTest : public ::testing::Test, public MapEditFixture {
 protected:
  // Reads the document's current stage.
  TileCode At(int x, int y) const { return doc.GetCell(x, y); }
  // A click of the select tool with Ctrl (and Shift) on a view cell.
  void SelectByTile(CellPos viewCell, bool wholeStage) {
    view.SetTool(DrawingTool::Select);
    // Adding Shift widens the selection by tile from the region under the click to the whole
    // stage.
    const Qt::KeyboardModifiers modifiers = wholeStage ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    Press(view, CellCentre(viewCell), Qt::LeftButton, modifiers);
    Release(view, CellCentre(viewCell), Qt::LeftButton);
  }
  // Presses on the first cell, moves through the rest (skipping any equal to the first) and
  // releases on the last. A single cell gives a plain click.
  void PenStroke(std::initializer_list<CellPos> viewCells, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    view.SetTool(DrawingTool::Pen);
    const CellPos first = *viewCells.begin();
    Press(view, CellCentre(first), Qt::LeftButton, modifiers);
    for (const CellPos cell : viewCells)
      if (cell != first) Move(view, CellCentre(cell), Qt::LeftButton);
    Release(view, CellCentre(*std::prev(viewCells.end())), Qt::LeftButton);
  }
  std::size_t Steps() const { return view.editor().history().steps().size(); }

  TileToolCommands* tools = new TileToolCommands(*page, *commands, &window);
  // The replace dialog held by the tools, used here without running it.
  TileReplaceDialog& dialog = tools->replaceDialog();
};

TEST_F(TileToolCommandsTest, TheReplaceDialogCountsBeforeAnythingChanges) {
  // Two blocks on stage 0 and one on stage 2. Counting the current stage gives 2; across all
  // stages gives 2 + 0 + 1 + 0 = 3.
  doc.stageType = StageType::FourStage;
  doc.stages[0].at(1, 1) = kBlock;
  doc.stages[0].at(9, 9) = kBlock;
  doc.stages[2].at(179, 29) = kBlock;
  dialog.Prepare(doc, kBlock, std::nullopt);
  // The put box's index is used as the tile code.
  dialog.putBox().setCurrentIndex(kCoin);
  EXPECT_EQ(dialog.countLabel().text(), QString::fromUtf8("2マスが置き換わります。"));
  EXPECT_FALSE(dialog.insideSelectionBox().isEnabled()) << "no selection";
  dialog.allStagesButton().setChecked(true);
  EXPECT_EQ(dialog.countLabel().text(),
            QString::fromUtf8("3マスが置き換わります。\nステージ1: 2、ステージ2: 0、ステージ3: 1、ステージ4: 0"));
  EXPECT_TRUE(dialog.replaceButton().isEnabled());
  dialog.putBox().setCurrentIndex(kBlock);
  EXPECT_FALSE(dialog.replaceButton().isEnabled()) << "the same tile changes nothing";
  // Preparing the dialog and counting leave the document unchanged.
  EXPECT_EQ(doc.stages[0].at(1, 1), kBlock);
  EXPECT_EQ(doc.stages[2].at(179, 29), kBlock);
}

TEST_F(TileToolCommandsTest, TheReplaceDialogKeepsToTheSelection) {
  doc.stageType = StageType::FourStage;
  for (int x = 0; x < 6; ++x) doc.SetCell(x, 0, kBlock);
  // The block covers columns 0 to 2 of row 0, so 3 of the 6 blocks change. Unchecking the box
  // widens the search to all 6.
  dialog.Prepare(doc, kBlock, CellMask::FromBlock({0, 0, 3, 1}));
  EXPECT_TRUE(dialog.insideSelectionBox().isChecked());
  EXPECT_FALSE(dialog.allStagesButton().isEnabled()) << "a selection lies on one stage";
  EXPECT_EQ(dialog.Request().stages, (std::vector<int>{0}));
  EXPECT_EQ(dialog.changes().size(), 3u);
  dialog.insideSelectionBox().setChecked(false);
  EXPECT_TRUE(dialog.allStagesButton().isEnabled());
  EXPECT_EQ(dialog.changes().size(), 6u);
  // Switching to one stage and preparing again disables the all-stages choice.
  doc.stageType = StageType::OneStage;
  dialog.Prepare(doc, kBlock, std::nullopt);
  EXPECT_FALSE(dialog.allStagesButton().isEnabled()) << "a one-stage document";
}

TEST_F(TileToolCommandsTest, AFlipAcrossTheStageEdgeMirrorsTheStagePartAsOneStep) {
  page->ScrollTo(170, 0);
  const int left = Origin().x; // the bar stops where the last column still shows
  // Codes cycle through ten values from the first visible column, so neighbouring columns differ
  // and the swap can be seen.
  for (int x = left; x < 180; ++x) doc.SetCell(x, 0, static_cast<TileCode>(kBlock + (x - left) % 10));
  doc.SetCell(179, 1, kFireLeft);
  const int lastViewColumn = 179 - left;
  // Only stage columns 177 to 179 are mirrored among themselves: 177 and 179 swap, and 178 stays.
  Select({lastViewColumn - 2, 0}, {lastViewColumn + 3, 1}); // three columns beyond the stage
  tools->Flip(Mirror::LeftRight);
  EXPECT_EQ(At(177, 0), doc.stages[0].at(177, 0));
  const TileCode c177 = static_cast<TileCode>(kBlock + (177 - left) % 10);
  const TileCode c179 = static_cast<TileCode>(kBlock + (179 - left) % 10);
  EXPECT_EQ(At(177, 0), c179);
  EXPECT_EQ(At(179, 0), c177);
  // The fire at (179,1) moves to (177,1) as its right-facing twin. (179,1) takes (177,1)'s old
  // content, which was empty.
  EXPECT_EQ(At(177, 1), kFireRight) << "the fire bar turns the other way";
  EXPECT_EQ(At(179, 1), 0);
  EXPECT_EQ(Steps(), 1u);
  EXPECT_TRUE(view.selection().active) << "a rectangle can be flipped again";
  // The one step undoes the whole flip.
  view.editor().Undo();
  EXPECT_EQ(At(179, 0), c179);
  EXPECT_EQ(At(179, 1), kFireLeft);
}

TEST_F(TileToolCommandsTest, WithoutASelectionTheClipboardFlips) {
  for (int x = 0; x < 3; ++x) doc.SetCell(x, 0, static_cast<TileCode>(kBlock + x));
  doc.SetCell(0, 1, kFireRight);
  Select({0, 0}, {2, 1});
  commands->Copy();
  // Copy ends the selection, so Flip acts on the clipboard.
  ASSERT_FALSE(view.selection().active);
  QSignalSpy status(tools, &TileToolCommands::statusText);
  tools->Flip(Mirror::LeftRight);
  const TileClipboard& clipboard = commands->clipboard();
  EXPECT_EQ(clipboard.CodeAt(0, 0), kBlock + 2);
  EXPECT_EQ(clipboard.CodeAt(1, 0), kBlock + 1) << "the middle column of an odd width stays";
  EXPECT_EQ(clipboard.CodeAt(2, 0), kBlock);
  // The right-facing fire at (0,1) moves to column 2 and becomes the left-facing one.
  EXPECT_EQ(clipboard.CodeAt(2, 1), kFireLeft);
  tools->Flip(Mirror::UpDown);
  EXPECT_EQ(clipboard.CodeAt(2, 0), kFireRight) << "upside down it turns back";
  // Each flip of the clipboard reports one status message and adds no history step.
  EXPECT_EQ(status.count(), 2);
  EXPECT_EQ(Steps(), 0u) << "the document did not change";
  EXPECT_FALSE(doc.modified());
}

TEST_F(TileToolCommandsTest, SelectionByTileCountsItsCellsAndIsCutCellByCell) {
  for (int x = 2; x < 5; ++x) doc.SetCell(x, 3, kBlock);
  doc.SetCell(3, 4, kCoin); // under the blocks, inside their bounds once the far one joins
  doc.SetCell(20, 10, kBlock);
  QSignalSpy status(&view, &MapView::simpleStatusTextChanged);
  // Selects the three blocks on row 3 under the click, not the far block at (20,10).
  SelectByTile({3, 3}, false);
  ASSERT_TRUE(view.selection().active);
  EXPECT_EQ(view.selection().cells->Count(), 3);
  EXPECT_EQ(status.takeLast().at(0).toString(), QString::fromUtf8("「a」を3マス選択しました。"));
  SelectByTile({3, 3}, true);
  EXPECT_EQ(view.selection().cells->Count(), 4) << "every block of the stage";
  EXPECT_EQ(status.takeLast().at(0).toString(), QString::fromUtf8("「a」を4マス選択しました。"));
  // A move after the release leaves the tile selection as it is.
  Move(view, CellCentre({8, 8}), Qt::LeftButton);
  EXPECT_EQ(view.selection().cells->Count(), 4) << "a drag does not turn it into a rectangle";

  commands->Cut();
  EXPECT_FALSE(view.selection().active);
  EXPECT_EQ(At(3, 4), kCoin) << "inside the bounds but not selected";
  EXPECT_EQ(At(20, 10), 0);
  const TileClipboard& clipboard = commands->clipboard();
  // The cut spans the selected cells' bounds, (2,3) to (20,10): 20 - 2 + 1 = 19 wide and 10 - 3 +
  // 1 = 8 high.
  ASSERT_EQ(clipboard.width(), 19);
  ASSERT_EQ(clipboard.height(), 8);
  EXPECT_EQ(clipboard.CodeAt(0, 0), kBlock);
  EXPECT_EQ(clipboard.CodeAt(1, 1), 0) << "the coin is held empty";
  // Clipboard (18,7) is stage (2 + 18, 3 + 7) = (20,10).
  EXPECT_EQ(clipboard.CodeAt(18, 7), kBlock);
  EXPECT_EQ(Steps(), 1u);
}

TEST_F(TileToolCommandsTest, SelectionByTileIsDeletedAndFilled) {
  doc.SetCell(1, 1, kBlock);
  doc.SetCell(2, 1, kBlock);
  // The selected region is every empty cell reached from (5,5), which leaves out the two blocks.
  SelectByTile({5, 5}, false); // the empty area around them
  view.SelectTile(kCoin);
  tools->FillSelection();
  EXPECT_EQ(At(0, 0), kCoin);
  EXPECT_EQ(At(179, 29), kCoin) << "the empty region reaches the stage's far corner";
  EXPECT_EQ(At(1, 1), kBlock);
  EXPECT_FALSE(view.selection().active);

  // Selects the two adjacent blocks, now surrounded by coins.
  SelectByTile({1, 1}, false);
  // Clearing the flag lets the check below prove that the delete itself marks the document
  // modified.
  doc.SetModified(false);
  commands->DeleteSelection();
  EXPECT_EQ(At(1, 1), 0);
  EXPECT_EQ(At(2, 1), 0);
  EXPECT_EQ(At(3, 1), kCoin);
  EXPECT_TRUE(doc.modified());
  // One step for the fill and one for the delete.
  EXPECT_EQ(Steps(), 2u);
}

TEST_F(TileToolCommandsTest, TheStampPaintsTheClipboardCutAtTheStageEdge) {
  doc.SetCell(0, 0, kBlock);
  doc.SetCell(1, 1, kCoin);
  // The clipboard is 2 by 2: the block at top-left, the coin at bottom-right, empty elsewhere.
  Select({0, 0}, {1, 1});
  commands->Copy();
  tools->SetStamp(true);
  // The scroll is clamped, so the last column is found from the actual origin.
  page->ScrollTo(179, 0);
  const int lastViewColumn = 179 - Origin().x;
  // The first stamp covers 178..179 by 5..6. The second, at 179, writes only its first column, and
  // its empty bottom-left cell overwrites the coin at (179,6).
  PenStroke({{lastViewColumn - 1, 5}, {lastViewColumn, 5}});
  EXPECT_EQ(At(178, 5), kBlock);
  EXPECT_EQ(At(178, 6), 0);
  EXPECT_EQ(At(179, 5), kBlock) << "the second stamp, whose second column fell beyond the stage";
  EXPECT_EQ(At(179, 6), 0) << "its empty cell over the first stamp's coin";
  EXPECT_EQ(Steps(), 1u) << "one stroke, one step";
  // Undo removes both stamps together.
  view.editor().Undo();
  EXPECT_EQ(At(178, 5), 0);
  EXPECT_EQ(At(179, 6), 0);

  tools->SetStamp(false);
  view.SelectTile(kCoin);
  PenStroke({{lastViewColumn, 20}});
  EXPECT_EQ(At(179, 20), kCoin);
  EXPECT_EQ(At(179, 21), 0) << "the pen paints one tile again";
}

TEST_F(TileToolCommandsTest, ATransparentStampKeepsTheTilesUnderItsEmptyCells) {
  doc.SetCell(0, 0, kBlock);
  Select({0, 0}, {1, 1});
  commands->Copy(); // a block over three empty cells
  doc.SetCell(10, 10, kCoin);
  doc.SetCell(11, 11, kCoin);
  // The second argument makes the stamp transparent.
  tools->SetStamp(true, true);
  page->ScrollTo(0, 0);
  PenStroke({{10, 10}});
  EXPECT_EQ(At(10, 10), kBlock);
  EXPECT_EQ(At(11, 11), kCoin) << "under an empty cell of the block";
  EXPECT_EQ(Steps(), 1u);

  tools->SetStamp(true, false);
  // The same stroke with an opaque stamp.
  PenStroke({{10, 10}});
  EXPECT_EQ(At(11, 11), 0) << "an opaque stamp writes its empty cells";
}

TEST_F(TileToolCommandsTest, AOneCellClipboardDoesNotStamp) {
  doc.SetCell(0, 0, kBlock);
  // A one-cell clipboard leaves stamping off, so the pen paints the selected tile.
  Select({0, 0}, {0, 0});
  commands->Copy();
  tools->SetStamp(true);
  EXPECT_FALSE(view.stamping());
  view.SelectTile(kCoin);
  PenStroke({{4, 4}});
  EXPECT_EQ(At(4, 4), kCoin);
}

TEST_F(TileToolCommandsTest, CtrlClickDrawsALineFromTheLastPaintedCellOfTheStage) {
  view.SelectTile(kBlock);
  PenStroke({{2, 2}});
  // Ctrl draws a straight line from the last painted cell (2,2) to (5,5). It is a diagonal through
  // (3,3) and (4,4), with no stair step at (3,2).
  PenStroke({{5, 5}}, Qt::ControlModifier);
  for (const CellPos cell : {CellPos{3, 3}, CellPos{4, 4}, CellPos{5, 5}})
    EXPECT_EQ(At(cell.x, cell.y), kBlock) << cell.x << "," << cell.y;
  EXPECT_EQ(At(3, 2), 0);
  EXPECT_EQ(Steps(), 2u);
  // Undo removes only the line's step.
  view.editor().Undo();
  EXPECT_EQ(At(4, 4), 0);
  EXPECT_EQ(At(5, 5), 0);
  EXPECT_EQ(At(2, 2), kBlock) << "the first stroke stays";

  // Stage 1 has nothing painted yet, so Ctrl acts as a plain pen. (8,8), which a line from stage
  // 0's cells would cross, stays empty.
  doc.currentStage = 1;
  doc.stages[1].at(9, 9) = kCoin;
  PenStroke({{9, 9}}, Qt::ControlModifier);
  EXPECT_EQ(doc.stages[1].at(9, 9), kBlock) << "nothing painted on this stage yet: a plain pen cell";
  EXPECT_EQ(doc.stages[1].at(8, 8), 0);
  PenStroke({{9, 9}}, Qt::ShiftModifier);
  EXPECT_EQ(doc.stages[1].at(9, 9), 0) << "Shift erases, after painting too";

  doc.currentStage = 0;
  // Forgets the last painted cell. A line from (2,2) to (8,8) would have crossed (6,6).
  view.DocumentReplaced();
  doc.SetCell(8, 8, kCoin);
  PenStroke({{8, 8}}, Qt::ControlModifier);
  EXPECT_EQ(At(8, 8), kBlock) << "nothing painted in a new document: a plain pen cell";
  EXPECT_EQ(At(6, 6), 0) << "no line from the old document's cell";
}

TEST_F(TileToolCommandsTest, TheRecentRowFollowsThePaintingAndNumberPicks) {
  QSignalSpy changed(&view, &MapView::recentTilesChanged);
  for (const TileCode code : {kBlock, kCoin, kFireLeft}) {
    view.SelectTile(code);
    // Paints at column code % 10: 27 goes to 7, while 61 and 21 both go to 1.
    PenStroke({{code % 10, 3}});
  }
  view.SelectTile(kCoin);
  view.SetTool(DrawingTool::Fill);
  Press(view, CellCentre({10, 10}), Qt::LeftButton);
  Release(view, CellCentre({10, 10}), Qt::LeftButton);
  // Most recent first. Painting the coin again with the fill moves it to the front, which is also
  // the fourth change signal.
  EXPECT_EQ(view.recentTiles().tiles(), (std::vector<TileCode>{kCoin, kFireLeft, kBlock}));
  EXPECT_EQ(changed.count(), 4);
  // Indices count from zero, so 2 picks the block.
  view.PickRecentTile(2);
  EXPECT_EQ(view.selectedTile(), kBlock);
  view.PickRecentTile(5);
  EXPECT_EQ(view.selectedTile(), kBlock) << "no tile there";
  EXPECT_EQ(view.recentTiles().tiles().front(), kCoin) << "picking does not reorder the row";
  // The number keys on the map page.
  for (const auto& [key, modifiers, selected] :
       {std::tuple{Qt::Key_2, Qt::NoModifier, kFireLeft}, std::tuple{Qt::Key_1, Qt::AltModifier, kFireLeft},
        std::tuple{Qt::Key_1, Qt::NoModifier, kCoin}}) {
    // The number keys count from one: 2 selects index 1. The Alt press is ignored, so the tile
    // stays as before.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(page, &event);
    EXPECT_EQ(view.selectedTile(), selected) << key;
  }
}

} // namespace
} // namespace zt::test
