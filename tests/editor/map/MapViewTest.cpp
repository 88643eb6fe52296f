// The map view widget: presenting, pen, fill, rectangle, select, pick and
// the special switch.

#include "MapTestSupport.h"

#include "editor/core/PenUndo.h"
#include "support/CaseNames.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zt {
namespace {

using test::PrintTo;

using test::MapFixture;
using test::PatternColourAt;
using test::Press;
using test::Release;

// Drives a 640 x 480 MapView over a loaded document with mouse presses, moves and releases given
// in view pixels. It then checks the document's cells, its modified flag, the pen undo cells and
// history, the emitted signals, the back buffer and the grabbed screen. CellCentre turns a view
// cell into the pixel at its middle for a given chip size. Fixtures choose the tool and the
// selected tile before sending events. Overlays such as the grid, the selection outline and the
// rectangle preview appear only in grab(); the back buffer holds the tiles alone.
constexpr TileCode kBlock = 27;
constexpr TileCode kCoin = 61;

// Cell 3,3 gives 112,112 with 32-pixel chips and 56,56 with 16-pixel ones.
QPoint CellCentre(int column, int row, int chip = 32) { return {column * chip + chip / 2, row * chip + chip / 2}; }

class MapViewTest : public ::testing::Test {
 protected:
  MapFixture map;
  MapView& view = map.view;
  StageDocument& doc = map.doc;
};

TEST_F(MapViewTest, NothingIsPresentedBeforeADocumentIsLoaded) {
  doc.loaded = false;
  view.Redraw();
  // grab() repaints without a Redraw, so the loaded flag is read when the widget paints; while it
  // is false the background is not shown.
  EXPECT_NE(view.grab().toImage().pixel(100, 100), test::kStageOneBackground);
  doc.loaded = true;
  EXPECT_EQ(view.grab().toImage().pixel(100, 100), test::kStageOneBackground);
}

TEST_F(MapViewTest, TheBackBufferCoversTheScreenAndLargerViews) {
  const QSize screen = QGuiApplication::primaryScreen()->size();
  // The back buffer is at least the primary screen's size and grows when the view is made wider
  // than that.
  EXPECT_GE(view.backBuffer().width(), screen.width());
  EXPECT_GE(view.backBuffer().height(), screen.height());
  view.resize(screen.width() + 300, 200);
  view.Redraw();
  EXPECT_GE(view.backBuffer().width(), screen.width() + 300);
  EXPECT_EQ(map.At(screen.width() + 250, 100), test::kStageOneBackground);
}

TEST_F(MapViewTest, GridAndOutlineAreDrawnOnScreenOnly) {
  map.SetOptions([](MapViewOptions& o) {
    o.grid = true;
    o.gridType = 0;
  });
  view.SetTool(DrawingTool::Select);
  Press(view, CellCentre(3, 3), Qt::LeftButton);
  const QImage screen = view.grab().toImage();
  // On screen the grid line at x 32 inverts cyan 0,255,255 into red, while in the back buffer that
  // pixel and the selection outline's edge at x 96 stay cyan.
  EXPECT_EQ(screen.pixel(32, 5), qRgb(255, 0, 0)) << "the inverted cyan background";
  EXPECT_EQ(map.At(32, 5), test::kStageOneBackground);
  EXPECT_EQ(map.At(96, 100), test::kStageOneBackground);
}

// Every pixel of the view outside `cell` is the same in both pictures.
void ExpectSameOutside(const QImage& before, const QImage& after, const QRect& cell) {
  // Samples every other pixel in both directions and stops at the first difference.
  for (int y = 0; y < 480; y += 2)
    for (int x = 0; x < 640; x += 2) {
      if (!cell.contains(x, y)) {
        ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
      }
    }
}

TEST_F(MapViewTest, PenUpdateTouchesOnlyTheEditedCell) {
  doc.SetCell(3, 3, 25); // a water plant covering (3..4, 3..4)
  doc.SetCell(4, 4, kCoin);
  doc.SetCell(6, 2, kBlock);
  view.Redraw();
  const QRect cell(4 * 32, 4 * 32, 32, 32);
  QImage before = view.backBuffer().copy(0, 0, 640, 480);
  // Code 0 erases 4,4; the plant anchored at 3,3 also covers that cell, and the pen redraws only
  // the edited cell, so the plant's part there stays background.
  view.PenSetCell(0, 4, 4);
  ExpectSameOutside(before, view.backBuffer(), cell);
  EXPECT_EQ(map.At(4 * 32 + 2, 4 * 32 + 2), test::kStageOneBackground) << "the plant stays cut until a rebuild";

  before = view.backBuffer().copy(0, 0, 640, 480);
  // Writing the block back repaints that same cell with its picture from 0,64.
  view.PenSetCell(kBlock, 4, 4);
  ExpectSameOutside(before, view.backBuffer(), cell);
  EXPECT_EQ(map.At(4 * 32 + 2, 4 * 32 + 2), PatternColourAt(2, 64 + 2));
}

TEST_F(MapViewTest, PenEraseClearsTheOldFootprintInTheStagesColour) {
  doc.currentStage = 1;
  doc.SetCell(5, 5, 14); // falling block covering (4..6, 5..6)
  // The pattern's transparent colour is swapped for stage two's background to match the current
  // stage.
  map.pattern.BuildSubstituted(test::kStageTwoBackground);
  view.Redraw();
  // Erasing the falling block's anchor clears its whole 96 x 64 footprint, from 4,5 to the far
  // corner of 6,6, in stage two's colour.
  view.PenSetCell(0, 5, 5);
  for (const QPoint at : {QPoint(4 * 32 + 1, 5 * 32 + 1), QPoint(6 * 32 + 30, 6 * 32 + 30)})
    EXPECT_EQ(map.At(at.x(), at.y()), test::kStageTwoBackground);
}

struct PenCase {
  const char* what;
  TileCode before, code;
  int x, y;
  bool changes; // and so a cell the pen undo can take back
};

class PenSetCell : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenSetCell, EditsRecordsAndMarksTheDocument) {
  const PenCase& c = GetParam();
  MapFixture map;
  // Cells off the stage, x 180 or y -1, are neither seeded nor read back.
  if (InStage(c.x, c.y)) map.doc.SetCell(c.x, c.y, c.before);
  map.view.PenSetCell(c.code, c.x, c.y);
  if (InStage(c.x, c.y)) {
    EXPECT_EQ(map.doc.GetCell(c.x, c.y), c.changes ? c.code : c.before) << c.what;
  }
  EXPECT_EQ(map.doc.modified(), c.changes) << c.what;
  // A changed cell adds one pen undo entry with its position and its old and new codes, plus one
  // undoable step; an unchanged or off-stage cell adds neither and leaves the modified flag clear.
  const std::vector<CellChange> penCells = PenUndoCells(map.view.editor().history());
  EXPECT_EQ(penCells.size(), c.changes ? 1u : 0u) << c.what;
  EXPECT_EQ(map.view.editor().history().CanUndo(), c.changes) << c.what;
  if (c.changes) {
    EXPECT_EQ(penCells[0],
              (CellChange{0, static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y), c.before, c.code}))
        << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PenSetCell,
                         ::testing::Values(PenCase{"a new code", 0, kBlock, 3, 4, true},
                                           PenCase{"over another code", kCoin, kBlock, 3, 4, true},
                                           PenCase{"the same code", kBlock, kBlock, 3, 4, false},
                                           PenCase{"beyond the last column", 0, kBlock, 180, 4, false},
                                           PenCase{"above the first row", 0, kBlock, 3, -1, false}),
                         test::NameFromWhat());

TEST_F(MapViewTest, ShiftPressErasesOneCellThenTheDragPaints) {
  view.SelectTile(kBlock);
  doc.SetCell(2, 2, kCoin);
  // Shift at the press erases the pressed cell to 0 instead of painting the selected block, and
  // records one pen cell going from coin to 0.
  Press(view, CellCentre(2, 2), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(doc.GetCell(2, 2), 0);
  const std::vector<CellChange> penCells = PenUndoCells(view.editor().history());
  ASSERT_EQ(penCells.size(), 1u) << "one cell";
  EXPECT_EQ(penCells[0], (CellChange{0, 2, 2, kCoin, 0}));
  // This move still carries Shift, yet it paints the block.
  test::SendMouse(view, QEvent::MouseMove, CellCentre(3, 2), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(doc.GetCell(3, 2), kBlock) << "Shift counts only for the press";
  Release(view, CellCentre(3, 2), Qt::LeftButton);
  EXPECT_TRUE(doc.modified());
}

TEST_F(MapViewTest, AStrokeOverTheSelectedTileChangesNothing) {
  view.SelectTile(kBlock);
  for (int x = 1; x <= 3; ++x) doc.SetCell(x, 1, kBlock);
  // Painting cells that already hold the selected tile records nothing and leaves the document
  // unmodified.
  Press(view, CellCentre(1, 1), Qt::LeftButton);
  test::Move(view, CellCentre(2, 1), Qt::LeftButton);
  test::Move(view, CellCentre(3, 1), Qt::LeftButton);
  Release(view, CellCentre(3, 1), Qt::LeftButton);
  EXPECT_TRUE(PenUndoCells(view.editor().history()).empty());
  EXPECT_FALSE(doc.modified());
}

TEST_F(MapViewTest, APenStrokeRecordsTheLastFourCells) {
  view.SelectTile(kBlock);
  Press(view, CellCentre(0, 0), Qt::LeftButton);
  // Columns 0..4 are painted; the pen undo keeps the newest kPenUndoDepth cells, newest first, so
  // entry i is column 4 - i.
  for (int x = 1; x < 5; ++x) test::Move(view, CellCentre(x, 0), Qt::LeftButton);
  const std::vector<CellChange> penCells = PenUndoCells(view.editor().history());
  ASSERT_EQ(penCells.size(), static_cast<std::size_t>(kPenUndoDepth));
  for (int i = 0; i < kPenUndoDepth; ++i)
    EXPECT_EQ(penCells[static_cast<std::size_t>(i)], (CellChange{0, static_cast<std::uint8_t>(4 - i), 0, 0, kBlock}));
}

// A quick drag reports pointer positions cells apart: the stroke paints
// every cell of the line between them, as one step of the history.
TEST_F(MapViewTest, AFastPenStrokeLeavesNoGaps) {
  view.SelectTile(kBlock);
  Press(view, CellCentre(1, 1), Qt::LeftButton);
  // The jump from 1,1 to 6,3 fills a stepped line of six cells and the drop to 6,6 three more; the
  // count over the top-left 10 x 10 cells shows nothing else was painted.
  test::Move(view, CellCentre(6, 3), Qt::LeftButton);
  test::Move(view, CellCentre(6, 6), Qt::LeftButton);
  Release(view, CellCentre(6, 6), Qt::LeftButton);
  const CellPos painted[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {6, 4}, {6, 5}, {6, 6}};
  int count = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) count += doc.GetCell(x, y) == kBlock;
  for (const CellPos& cell : painted) EXPECT_EQ(doc.GetCell(cell.x, cell.y), kBlock) << cell.x << "," << cell.y;
  EXPECT_EQ(count, 9);
  // One Undo clears all nine cells, so the stroke is a single history step.
  ASSERT_TRUE(view.editor().Undo());
  for (const CellPos& cell : painted) EXPECT_EQ(doc.GetCell(cell.x, cell.y), 0) << cell.x << "," << cell.y;
}

TEST_F(MapViewTest, APenPressSwitchesTheSelectionOff) {
  view.selection().Start({0, 0});
  Press(view, CellCentre(1, 1), Qt::LeftButton);
  EXPECT_FALSE(view.selection().active);
}

class FillTool : public MapViewTest {
 protected:
  FillTool() {
    view.resize(320, 256); // 10 x 8 whole cells and a partly visible column and row
    view.SetTool(DrawingTool::Fill);
    view.SelectTile(kCoin);
  }
  int CountCoins() const {
    int coins = 0;
    for (int x = 0; x < kStageWidth; ++x)
      for (int y = 0; y < kStageHeight; ++y) coins += doc.GetCell(x, y) == kCoin;
    return coins;
  }
};

TEST_F(FillTool, FillsOnlyTheVisiblePartAndShowsItsTime) {
  QSignalSpy timing(&view, &MapView::simpleStatusTextChanged);
  // At 330 x 260 the view holds 10 whole columns and 8 whole rows, plus a 10-pixel column and a
  // 4-pixel row that the fill leaves alone.
  view.resize(330, 260);
  Press(view, CellCentre(2, 2), Qt::LeftButton);
  EXPECT_EQ(CountCoins(), 10 * 8);
  EXPECT_EQ(doc.GetCell(9, 7), kCoin);
  EXPECT_EQ(doc.GetCell(10, 7), 0) << "the partly visible column";
  EXPECT_TRUE(doc.modified()) << "a fill that changed cells must not be lost at closing";
  EXPECT_TRUE(PenUndoCells(view.editor().history()).empty()) << "no pen cell";
  ASSERT_EQ(timing.count(), 1);
  // The timing text is digits followed by a full stop.
  EXPECT_TRUE(QRegularExpression("^[0-9]+\\.$").match(timing.at(0).at(0).toString()).hasMatch())
      << timing.at(0).at(0).toString().toStdString();
  // Cell 2,2 now shows the coin's picture from 0,288 in the back buffer.
  EXPECT_EQ(map.At(2 * 32 + 5, 2 * 32 + 5), PatternColourAt(5, 288 + 5)) << "redrawn";
}

TEST_F(FillTool, FillsTheWholeStageWhenAllowed) {
  map.SetOptions([](MapViewOptions& o) { o.fillEverywhere = true; });
  // With fillEverywhere the origin does not matter: every stage cell gets the coin.
  view.SetOrigin(50, 10);
  Press(view, CellCentre(0, 0), Qt::LeftButton);
  EXPECT_EQ(CountCoins(), kStageCells);
}

TEST_F(FillTool, FillingWithTheTargetTileDoesNothing) {
  QSignalSpy timing(&view, &MapView::simpleStatusTextChanged);
  doc.SetCell(1, 1, kCoin);
  // Pressing a cell that already holds the selected tile fills nothing, not even the empty cells,
  // and reports no time.
  Press(view, CellCentre(1, 1), Qt::LeftButton);
  EXPECT_EQ(CountCoins(), 1);
  EXPECT_EQ(timing.count(), 0);
}

class RectangleTool : public MapViewTest {
 protected:
  RectangleTool() {
    view.SetTool(DrawingTool::Rectangle);
    view.SelectTile(kBlock);
  }
  void Drag(QPoint from, QPoint to) {
    Press(view, from, Qt::LeftButton);
    test::Move(view, to, Qt::LeftButton);
    Release(view, to, Qt::LeftButton);
  }
};

TEST_F(RectangleTool, MiniChipsClampTheEndCornerBy32PixelUnits) {
  map.SetOptions([](MapViewOptions& o) { o.mini = true; });
  // With 16-pixel chips the end at column 30 comes out as column 19, the last column of a
  // 640-pixel view counted in 32-pixel units, so columns 2..19 of row 1 are filled.
  Drag(CellCentre(2, 1, 16), CellCentre(30, 1, 16));
  for (int x = 0; x < 40; ++x) EXPECT_EQ(doc.GetCell(x, 1), x >= 2 && x <= 19 ? kBlock : 0) << x;
  EXPECT_TRUE(doc.modified());
  EXPECT_TRUE(PenUndoCells(view.editor().history()).empty()) << "no pen cell";
}

TEST_F(RectangleTool, APressAndReleaseInOneCellFillsIt) {
  // With the origin at 20,5, view cell 4,3 is stage cell 24,8, and the release 3,2 pixels further
  // on stays inside it.
  view.SetOrigin(20, 5);
  Drag(CellCentre(4, 3), CellCentre(4, 3) + QPoint(3, 2));
  EXPECT_EQ(doc.GetCell(24, 8), kBlock);
  doc.SetCell(24, 8, 0);
  // Once that one cell is cleared, the whole stage must be empty.
  for (int x = 0; x < kStageWidth; ++x)
    for (int y = 0; y < kStageHeight; ++y) ASSERT_EQ(doc.GetCell(x, y), 0) << "only that cell";
}

TEST_F(RectangleTool, DraggingUpAndLeftFillsWhatThePreviewShowed) {
  // Dragging from cell 6,5 back to 3,2 outlines columns 4..5 of rows 3..4, and releasing fills
  // those same cells.
  Press(view, CellCentre(6, 5), Qt::LeftButton);
  test::Move(view, CellCentre(3, 2), Qt::LeftButton);
  const QImage screen = view.grab().toImage();
  EXPECT_EQ(screen.pixel(4 * 32, 3 * 32 + 10), qRgb(0, 0, 0)) << "the preview's outline";
  EXPECT_EQ(map.At(4 * 32, 3 * 32 + 10), test::kStageOneBackground) << "not in the back buffer";
  Release(view, CellCentre(3, 2), Qt::LeftButton);
  for (int x = 2; x <= 7; ++x)
    for (int y = 1; y <= 6; ++y)
      EXPECT_EQ(doc.GetCell(x, y), x >= 4 && x <= 5 && y >= 3 && y <= 4 ? kBlock : 0) << x << "," << y;
  EXPECT_EQ(view.grab().toImage().pixel(4 * 32, 3 * 32 + 10), PatternColourAt(0, 64 + 10)) << "preview gone";
}

TEST_F(RectangleTool, CornersInOneColumnWriteNothingAndLeaveTheFlag) {
  // These corners fall in one column, so no cell is written and the modified flag stays clear.
  Drag(CellCentre(4, 2), CellCentre(3, 5));
  EXPECT_EQ(doc.GetCell(3, 3), 0);
  EXPECT_EQ(doc.GetCell(4, 3), 0);
  EXPECT_FALSE(doc.modified());
}

TEST_F(MapViewTest, RightClickPicksTheTileUnderThePointer) {
  QSignalSpy picked(&view, &MapView::selectedTileChanged);
  doc.SetCell(3, 1, kCoin);
  // The unknown code at 4,1 is not picked.
  doc.SetCell(4, 1, kUnknownTile);
  Press(view, CellCentre(3, 1), Qt::RightButton);
  EXPECT_EQ(view.selectedTile(), kCoin);
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.at(0).at(0).toInt(), kCoin);
  Press(view, CellCentre(4, 1), Qt::RightButton);
  // At origin 179, view cell 3,1 is stage column 182, off the stage, so that press picks nothing
  // either.
  view.SetOrigin(179, 0);
  Press(view, CellCentre(3, 1), Qt::RightButton);
  EXPECT_EQ(view.selectedTile(), kCoin) << "nothing picked from an unknown code or beyond the stage";
  EXPECT_EQ(picked.count(), 1);
}

TEST_F(MapViewTest, TheSelectToolMarksCellCorners) {
  view.SetTool(DrawingTool::Select);
  // A press snaps down to the corner of its cell, so 70,40 becomes 64,32 for both corners; a move
  // changes only the second one, with 10,130 becoming 0,128.
  Press(view, QPoint(70, 40), Qt::LeftButton);
  EXPECT_TRUE(view.selection().active);
  EXPECT_EQ(view.selection().first, (PixelPos{64, 32}));
  EXPECT_EQ(view.selection().second, (PixelPos{64, 32}));
  test::Move(view, QPoint(10, 130), Qt::LeftButton);
  EXPECT_EQ(view.selection().first, (PixelPos{64, 32}));
  EXPECT_EQ(view.selection().second, (PixelPos{0, 128}));
}

TEST_F(MapViewTest, ARightClickWithASelectionOpensItsMenu) {
  QSignalSpy menu(&view, &MapView::selectionMenuRequested);
  doc.SetCell(1, 1, kCoin);
  view.SetTool(DrawingTool::Select);
  // With no active selection, a right press under the Select tool picks the tile instead of
  // opening the menu.
  Press(view, CellCentre(1, 1), Qt::RightButton);
  EXPECT_EQ(menu.count(), 0);
  EXPECT_EQ(view.selectedTile(), kCoin) << "no selection: a pick";
  view.SelectTile(0);
  // The left press starts a selection at 1,1, so the next right press opens the menu at the
  // pointer's global position and picks nothing.
  Press(view, CellCentre(1, 1), Qt::LeftButton);
  Press(view, CellCentre(1, 1), Qt::RightButton);
  ASSERT_EQ(menu.count(), 1);
  EXPECT_EQ(menu.at(0).at(0).toPoint(), view.mapToGlobal(CellCentre(1, 1)));
  EXPECT_EQ(view.selectedTile(), 0);
}

TEST_F(MapViewTest, ChoosingAPaintingToolSwitchesTheSelectionOff) {
  for (const DrawingTool tool : {DrawingTool::Pen, DrawingTool::Fill, DrawingTool::Rectangle}) {
    view.selection().Start({32, 32});
    // The Select tool keeps an active selection; Pen, Fill and Rectangle each switch it off.
    view.SetTool(DrawingTool::Select);
    EXPECT_TRUE(view.selection().active);
    view.SetTool(tool);
    EXPECT_FALSE(view.selection().active);
  }
}

TEST_F(MapViewTest, TheSpecialSwitchOpensTheMapMenuOverStageCells) {
  QSignalSpy menu(&view, &MapView::mapMenuRequested);
  view.SetSpecialSwitch(true);
  // With the origin at 175, view cell 4,2 is stage column 179, the last one, so the menu opens;
  // rightClickCell keeps the view cell, not the stage cell.
  view.SetOrigin(175, 0);
  Press(view, CellCentre(4, 2), Qt::RightButton);
  ASSERT_EQ(menu.count(), 1);
  EXPECT_EQ(menu.at(0).at(0).toPoint(), view.mapToGlobal(CellCentre(4, 2)));
  EXPECT_EQ(view.rightClickCell(), (CellPos{4, 2}));
  // View cell 6,2 is column 181, so no menu opens, yet rightClickCell is still updated.
  Press(view, CellCentre(6, 2), Qt::RightButton);
  EXPECT_EQ(menu.count(), 1) << "column 181 is beyond the stage";
  EXPECT_EQ(view.rightClickCell(), (CellPos{6, 2}));
  // With the switch off, a right press picks again, here the coin at stage cell 179,2.
  view.SetSpecialSwitch(false);
  doc.SetCell(179, 2, kCoin);
  Press(view, CellCentre(4, 2), Qt::RightButton);
  EXPECT_EQ(view.selectedTile(), kCoin);
}

} // namespace
} // namespace zt
