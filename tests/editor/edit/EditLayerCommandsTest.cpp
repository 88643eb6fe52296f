// Every editing command of the map page goes through the edit layer: one
// change notification and one named history step per command, the document
// marked modified, and undo through the history restoring the stage.

#include "MapEditFixture.h"

#include "document/StageDocument.h"
#include "editor/edit/BulkMapCommands.h"
#include "editor/edit/TileReplaceDialog.h"
#include "editor/edit/TileToolCommands.h"

#include <QComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace zt::test {
namespace {

constexpr TileCode kBlock = 27; // "a"
constexpr TileCode kCoin = 61;  // "9"

// Cases share one fixture and run in order, so each command starts from whatever stage the case
// before it left behind.
class EditLayerCommandsTest : public MapEditFixture, public ::testing::Test {
 protected:
  // Every editor notification bumps the counter. The loops lay a diagonal pattern over 12 by 8
  // cells, putting the block where (x + y) % 3 == 0: (0,0), (1,2) and (3,0) get it, while (1,0)
  // stays empty. The coin then replaces the block at (3,3), since 3 + 3 = 6.
  EditLayerCommandsTest() {
    view.editor().AddListener([this](const DocumentEdit&) { ++notices; });
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 8; ++y) doc.SetCell(x, y, (x + y) % 3 == 0 ? kBlock : 0);
    doc.SetCell(3, 3, kCoin);
  }
  // Counts DocumentEdit notifications since the last reset. Each case zeroes it before running.
  int notices = 0;

 public:
  // Parented to the fixture's window, like the page and the commands.
  TileToolCommands* tools = new TileToolCommands(*page, *commands, &window);
};

TEST_F(EditLayerCommandsTest, EachCommandIsOneNamedStepThatUndoesCompletely) {
  // Each row gives the history step name a command must record, the actions that perform the
  // command, and the notification count expected, which defaults to one.
  const struct {
    const char* step;
    std::function<void(EditLayerCommandsTest&)> run;
    int notices = 1; // a pen stroke shows each cell as it is drawn
  } cases[] = {
      {"ペン",
       [](EditLayerCommandsTest& t) {
         t.view.SetTool(DrawingTool::Pen);
         t.view.SelectTile(kCoin);
         Press(t.view, CellCentre({1, 1}), Qt::LeftButton);
         // The press paints (1,1) and each of the four moves paints one more cell up to (5,1),
         // which gives the case's five notices.
         for (int x = 2; x < 6; ++x) Move(t.view, CellCentre({x, 1}), Qt::LeftButton);
         Release(t.view, CellCentre({5, 1}), Qt::LeftButton);
       },
       5},
      {"塗りつぶし",
       [](EditLayerCommandsTest& t) {
         t.view.SelectTile(kCoin);
         t.view.SetTool(DrawingTool::Fill);
         // (1,0) is empty, so the fill changes that empty region to coins.
         Press(t.view, CellCentre({1, 0}), Qt::LeftButton);
         Release(t.view, CellCentre({1, 0}), Qt::LeftButton);
       }},
      {"矩形",
       [](EditLayerCommandsTest& t) {
         t.view.SelectTile(kCoin);
         t.view.SetTool(DrawingTool::Rectangle);
         Press(t.view, CellCentre({1, 1}), Qt::LeftButton);
         Move(t.view, CellCentre({4, 4}), Qt::LeftButton);
         Release(t.view, CellCentre({4, 4}), Qt::LeftButton);
       }},
      {"切り取り",
       [](EditLayerCommandsTest& t) {
         t.Select({0, 0}, {4, 4});
         t.commands->Cut();
       }},
      {"貼り付け",
       [](EditLayerCommandsTest& t) {
         t.Select({0, 0}, {2, 2});
         t.commands->Copy();
         // The one-cell selection at (5,5) is where the copied 3 by 3 block lands.
         t.Select({5, 5}, {5, 5});
         t.commands->Paste();
       }},
      {"削除",
       [](EditLayerCommandsTest& t) {
         t.Select({0, 0}, {4, 4});
         t.commands->DeleteSelection();
       }},
      {"迷路作成",
       [](EditLayerCommandsTest& t) {
         t.view.SelectTile(kBlock);
         t.Select({0, 0}, {10, 6});
         // The maze walls use the block over the 11 by 7 selection.
         t.commands->MakeMaze();
       }},
      {"ペン",
       [](EditLayerCommandsTest& t) {
         t.view.SetTool(DrawingTool::Pen);
         t.view.SelectTile(kCoin);
         // The pen passes over the coin, changing nothing; Ctrl + click
         // then draws the line from there.
         Press(t.view, CellCentre({3, 3}), Qt::LeftButton);
         Release(t.view, CellCentre({3, 3}), Qt::LeftButton);
         // The line from (3,3) to (7,3) changes (4,3) through (7,3). That is four cells, hence the
         // four notices; the starting coin is already in place.
         Press(t.view, CellCentre({7, 3}), Qt::LeftButton, Qt::ControlModifier);
         Release(t.view, CellCentre({7, 3}), Qt::LeftButton);
       },
       4},
      {"スタンプ",
       [](EditLayerCommandsTest& t) {
         // Copies a 2 by 2 block as the stamp. The stroke runs from (6,2) to (8,2) in one move,
         // and the case expects three notices.
         t.Select({0, 0}, {1, 1});
         t.commands->Copy();
         t.tools->SetStamp(true);
         t.view.SetTool(DrawingTool::Pen);
         Press(t.view, CellCentre({6, 2}), Qt::LeftButton);
         Move(t.view, CellCentre({8, 2}), Qt::LeftButton);
         Release(t.view, CellCentre({8, 2}), Qt::LeftButton);
         // Stamping is switched off again so it does not carry into the later cases on this shared
         // fixture.
         t.tools->SetStamp(false);
       },
       3},
      {"置換",
       [](EditLayerCommandsTest& t) {
         t.view.SelectTile(kBlock);
         // The timer is queued before FindAndReplace so it fires while the dialog waits for input.
         // It picks the coin by its index in the put box, then accepts.
         QTimer::singleShot(0, &t.window, [&t] {
           t.tools->replaceDialog().putBox().setCurrentIndex(kCoin);
           t.tools->replaceDialog().accept();
         });
         t.tools->FindAndReplace();
       }},
      {"左右反転",
       [](EditLayerCommandsTest& t) {
         t.Select({0, 0}, {4, 2});
         t.tools->Flip(Mirror::LeftRight);
       }},
      {"上下反転",
       [](EditLayerCommandsTest& t) {
         t.Select({0, 0}, {4, 2});
         t.tools->Flip(Mirror::UpDown);
       }},
      {"塗りつぶし",
       [](EditLayerCommandsTest& t) {
         t.view.SelectTile(kCoin);
         t.view.SetTool(DrawingTool::Select);
         // With the select tool, Ctrl + Shift selects every cell of the stage holding the tile
         // under the click. Here that is the block at (0,0), and FillSelection then writes the
         // coin over those cells.
         Press(t.view, CellCentre({0, 0}), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
         Release(t.view, CellCentre({0, 0}), Qt::LeftButton);
         t.tools->FillSelection();
       }},
      {"切り取り",
       [](EditLayerCommandsTest& t) {
         t.view.SetTool(DrawingTool::Select);
         // Ctrl alone selects by tile under the click without spreading to the whole stage; here
         // the tile is the coin at (3,3).
         Press(t.view, CellCentre({3, 3}), Qt::LeftButton, Qt::ControlModifier);
         Release(t.view, CellCentre({3, 3}), Qt::LeftButton);
         t.commands->Cut();
       }},
      {"一括削除",
       [](EditLayerCommandsTest& t) {
         // Records the clicked cell, which holds the block, for the map menu's bulk commands.
         t.RightClick({0, 0});
         t.commands->bulk().DeleteAllLikeClicked();
       }},
      {"一括塗りつぶし",
       [](EditLayerCommandsTest& t) {
         t.view.SelectTile(kCoin);
         // (2,0) is empty, and the column through it is filled with the coin.
         t.RightClick({2, 0});
         t.commands->bulk().FillClickedColumn();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    // The snapshot taken before this case's command, which the undo must restore exactly.
    const StageGrid before = doc.stages[0];
    // Clearing the history and the modified flag makes the step count, the Undo and the final
    // modified check cover only this case.
    view.editor().Reset();
    doc.SetModified(false);
    notices = 0;
    c.run(*this);
    EXPECT_EQ(notices, c.notices);
    ASSERT_EQ(view.editor().history().steps().size(), 1u);
    EXPECT_EQ(view.editor().history().steps()[0].name, c.step);
    EXPECT_TRUE(doc.modified());
    // A command that changed nothing would make the undo check below pass trivially.
    EXPECT_NE(doc.stages[0], before);
    view.editor().Undo();
    EXPECT_EQ(doc.stages[0], before);
    EXPECT_FALSE(doc.modified()) << "undone back to where the history started";
  }
}

TEST_F(EditLayerCommandsTest, PenUndoRestoresTheCellInTheStageItWasDrawnIn) {
  doc.stages[1].at(4, 4) = kBlock;
  // Paints while the current stage is still the one the test starts on. Stage 1 holds a block at
  // the same cell, so a wrong undo would be visible there.
  view.PenSetCell(kCoin, 4, 4); // stage 1
  // Switching stages before undoing checks that undo goes to the stage where the cell was drawn,
  // not to the current one.
  doc.currentStage = 1;
  commands->Undo();
  // (4,4) was empty on stage 0 because 4 + 4 = 8 is not a multiple of 3.
  EXPECT_EQ(doc.stages[0].at(4, 4), 0);
  EXPECT_EQ(doc.stages[1].at(4, 4), kBlock) << "a cell the user never touched";
  // Undo does not switch the current stage back.
  EXPECT_EQ(doc.currentStage, 1);
}

} // namespace
} // namespace zt::test
