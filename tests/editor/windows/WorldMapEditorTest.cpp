// The world map editor: pointer to cell, painting, picking, transparency
// over the background picture and reloading the picture.

#include "editor/windows/WorldMapEditor.h"
#include "document/StageDocument.h"
#include "editor/core/DocumentEditor.h"
#include "editor/map/MapTestSupport.h"
#include "editor/pattern/PatternImage.h"
#include "editor/windows/PictureBox.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zt {
namespace {

// Black is both the transparent key handed to the pattern and the colour painted into the player's
// cell, so those pixels let the background picture through.
constexpr QRgb kTransparent = qRgb(0, 0, 0);
constexpr QRgb kGrass = qRgb(40, 160, 40);
constexpr QRgb kRoad = qRgb(180, 140, 90);
constexpr WorldCode kPlayer = 1; // its picture is the cell at (0, 320)

// Grass with a horizontal road through rows 100..109.
QImage Background(QRgb grass = kGrass) {
  // 512 by 320 is the size of the paint area, so the picture covers it exactly.
  QImage picture(512, 320, QImage::Format_RGB32);
  picture.fill(grass);
  for (int y = 100; y < 110; ++y)
    for (int x = 0; x < 512; ++x) picture.setPixel(x, y, kRoad);
  return picture;
}

// The synthetic pattern, with the left half of the player's cell transparent.
QImage PatternWithSeeThroughPlayer() {
  // Columns 0..15 of rows 320..351 are the left half of the 32-pixel cell at (0, 320).
  QImage picture = test::SyntheticPattern();
  for (int y = 320; y < 352; ++y)
    for (int x = 0; x < 16; ++x) picture.setPixel(x, y, kTransparent);
  return picture;
}

class WorldMapEditorTest : public ::testing::Test {
 protected:
  // Each test starts from a drawn map: the pattern with black as transparent, the road picture,
  // and then DrawMap, so mapImage already shows the empty grid over the picture.
  WorldMapEditorTest() {
    pattern.SetRaw(PatternWithSeeThroughPlayer(), kTransparent);
    picture.SetImage(Background(), false);
    editor.DrawMap();
  }
  // The alpha bits are forced on so that the result compares equal to qRgb values, which are
  // opaque.
  QRgb Shown(int x, int y) const { return editor.mapImage().pixel(x, y) | 0xFF000000u; }
  // Looked up by object name.
  PictureBox& Area() { return *editor.findChild<PictureBox*>("PaintBox1"); }
  QListWidget& List() { return editor.list(); }

  StageDocument doc;
  DocumentEditor edits{doc};
  PatternImage pattern;
  WorldMapPicture picture;
  std::string picturePath;
  test::ScriptedDialogs dialogs;
  // The editor is declared last, so the members it refers to are built first. The lambda reads
  // picturePath when a reload happens, so tests set the path before clicking or calling
  // ReloadPicture.
  WorldMapEditor editor{edits, pattern, picture, [this] { return picturePath; }, dialogs};
};

// Cells are 32 pixels wide after a 16-pixel margin, and cell 0 also takes the margin: column 0
// spans x 0..47 and column i spans 16+32i..47+32i. So x 47 gives 0, 48 gives 1 and 495 gives 14,
// while 496 is past the 15th column; y 303 is row 8, and 304 is past the 9 rows.
TEST(WorldCellAt, MarginsBelongToTheFirstCellsAndNothingBeyondTheGrid) {
  struct Case {
    QPoint at;
    std::optional<CellPos> cell;
  };
  const Case cases[] = {
      {{5, 5}, CellPos{0, 0}},    {{16, 16}, CellPos{0, 0}},    {{47, 47}, CellPos{0, 0}},  {{48, 16}, CellPos{1, 0}},
      {{16, 48}, CellPos{0, 1}},  {{495, 303}, CellPos{14, 8}}, {{496, 100}, std::nullopt}, {{100, 304}, std::nullopt},
      {{500, 300}, std::nullopt}, {{-20, 5}, std::nullopt},     {{5, -20}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WorldCellAt(c.at), c.cell) << c.at.x() << "," << c.at.y();
}

// The entries are codes 0..20 in order, so a row number is its code, as the painting and picking
// tests rely on.
TEST_F(WorldMapEditorTest, TheListHoldsTheTwentyOneEntriesWithTheFirstSelected) {
  EXPECT_EQ(editor.windowTitle(), QString::fromUtf8("地図"));
  EXPECT_EQ(Area().size(), QSize(512, 320));
  ASSERT_EQ(List().count(), 21);
  EXPECT_EQ(List().item(0)->text(), QString::fromUtf8("  .  空白"));
  EXPECT_EQ(List().item(20)->text(), QString::fromUtf8("  3  横の道"));
  EXPECT_EQ(List().currentRow(), 0);
  // The system's fixed font, whatever font the machine resolves it to.
  EXPECT_EQ(List().font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
  EXPECT_EQ(editor.findChild<QPushButton*>("Button1")->text(), QString::fromUtf8("地図画像の更新"));
}

// (5, 5) lies in the margin and so in cell (0, 0); the press alone repaints mapImage, with no
// DrawMap call.
TEST_F(WorldMapEditorTest, ALeftPressInTheMarginPaintsTheFirstCell) {
  List().setCurrentRow(7);
  test::Press(Area(), {5, 5}, Qt::LeftButton);
  EXPECT_EQ(doc.world.at(0, 0), 7);
  EXPECT_TRUE(doc.modified());
  EXPECT_EQ(Shown(16, 16), test::PatternColourAt(128, 704)) << "drawn at once";
}

// (500, 300) is past column 14, so WorldCellAt gives nothing and neither the grid nor the flag
// changes.
TEST_F(WorldMapEditorTest, APressBeyondTheGridChangesNothing) {
  List().setCurrentRow(7);
  const WorldMapGrid before = doc.world;
  test::Press(Area(), {500, 300}, Qt::LeftButton);
  EXPECT_EQ(doc.world, before);
  EXPECT_FALSE(doc.modified());
}

TEST_F(WorldMapEditorTest, PaintingTheCodeACellHoldsKeepsTheFlag) {
  doc.world.at(3, 2) = 20;
  List().setCurrentRow(20);
  // The press lands at (116, 84), inside cell (3, 2); writing the code it already holds is no
  // change.
  test::Press(Area(), {16 + 3 * 32 + 4, 16 + 2 * 32 + 4}, Qt::LeftButton);
  EXPECT_EQ(doc.world.at(3, 2), 20);
  EXPECT_FALSE(doc.modified());
}

// x = 20, 52 and 84 fall in columns 0, 1 and 2; the move to 116, column 3, has no button held.
TEST_F(WorldMapEditorTest, DraggingWithTheLeftButtonPaintsEveryCellPassed) {
  List().setCurrentRow(19);
  test::Press(Area(), {20, 20}, Qt::LeftButton);
  test::Move(Area(), {52, 20}, Qt::LeftButton);
  test::Move(Area(), {84, 20}, Qt::LeftButton);
  test::Move(Area(), {116, 20}, Qt::NoButton);
  EXPECT_EQ(doc.world.at(0, 0), 19);
  EXPECT_EQ(doc.world.at(1, 0), 19);
  EXPECT_EQ(doc.world.at(2, 0), 19);
  EXPECT_EQ(doc.world.at(3, 0), 0) << "a move without the button paints nothing";

  // The press and drag is one step; its undo shows at once.
  test::Release(Area(), {84, 20}, Qt::LeftButton);
  ASSERT_EQ(edits.history().steps().size(), 1u);
  EXPECT_EQ(edits.history().steps()[0].name, "地図");
  // One world entry for each painted cell.
  EXPECT_EQ(edits.history().steps()[0].world.size(), 3u);
  // (50, 18) is in cell (1, 0), above the road rows, so after the undo only grass shows there.
  const QRgb painted = Shown(16 + 32 + 2, 16 + 2);
  edits.Undo();
  EXPECT_EQ(doc.world.at(1, 0), 0);
  EXPECT_NE(Shown(16 + 32 + 2, 16 + 2), painted);
  EXPECT_EQ(Shown(16 + 32 + 2, 16 + 2), kGrass);
  EXPECT_FALSE(doc.modified());
}

TEST_F(WorldMapEditorTest, ARightPressPicksTheCellsEntry) {
  doc.world.at(14, 8) = 12;
  // (465, 273) is in the last cell, (14, 8).
  test::Press(Area(), {16 + 14 * 32 + 1, 16 + 8 * 32 + 1}, Qt::RightButton);
  EXPECT_EQ(List().currentRow(), 12);
  EXPECT_EQ(doc.world.at(14, 8), 12);
  EXPECT_FALSE(doc.modified());
}

TEST_F(WorldMapEditorTest, TransparentPixelsShowTheRoadOfThePicture) {
  // Cell (1, 2) covers (48, 80)-(79, 111): the road runs through its rows 20..29.
  doc.world.at(1, 2) = kPlayer;
  // The grid was written directly, past the editor, so it must be redrawn.
  editor.DrawMap();
  // (51, 105) is in the cell's transparent left half, x 48..63, and on road rows 100..109.
  EXPECT_EQ(Shown(48 + 3, 80 + 25), kRoad) << "the transparent left half shows the road";
  EXPECT_EQ(Shown(48 + 3, 80 + 5), kGrass);
  EXPECT_EQ(Shown(48 + 20, 80 + 25), test::PatternColourAt(0, 320)) << "the tile covers the rest";
  EXPECT_EQ(Shown(5, 105), kRoad) << "the picture fills the area";
  // (88, 105) is in cell (2, 2), which holds code 0.
  EXPECT_EQ(Shown(48 + 40, 80 + 25), kRoad) << "empty cells draw nothing";
}

TEST_F(WorldMapEditorTest, AnUpdateShowsTheReplacedPictureFile) {
  test::TempDir folder;
  picturePath = folder.file("chizu.bmp");
  ASSERT_TRUE(Background().save(QString::fromStdString(picturePath), "BMP"));
  editor.findChild<QPushButton*>("Button1")->click();
  EXPECT_EQ(Shown(5, 5), kGrass);

  const QRgb snow = qRgb(240, 240, 250);
  ASSERT_TRUE(Background(snow).save(QString::fromStdString(picturePath), "BMP"));
  doc.world.at(0, 0) = kPlayer;
  // The reload also redraws the cell written directly above.
  editor.findChild<QPushButton*>("Button1")->click();
  EXPECT_EQ(Shown(5, 5), snow);
  // (18, 18) is in cell (0, 0)'s transparent left half, so the new picture shows through.
  EXPECT_EQ(Shown(16 + 2, 16 + 2), snow) << "seen through the tile too";
  EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(WorldMapEditorTest, AMissingPictureFileIsReportedAndTheOldPictureStays) {
  test::TempDir folder;
  picturePath = folder.file("absent.gif");
  // Called directly rather than through the button.
  editor.ReloadPicture();
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_NE(dialogs.notices[0].find(picturePath), std::string::npos);
  EXPECT_EQ(Shown(5, 5), kGrass);
}

TEST_F(WorldMapEditorTest, ASmallerBmpPictureLeavesTheRestOfTheAreaWhite) {
  test::TempDir folder;
  picturePath = folder.file("small.bmp");
  // Only the top-left 40 by 40 pixels are saved.
  ASSERT_TRUE(Background().copy(0, 0, 40, 40).save(QString::fromStdString(picturePath), "BMP"));
  doc.world.at(2, 2) = kPlayer; // its transparent half lies beyond the picture
  editor.ReloadPicture();
  EXPECT_EQ(Shown(5, 5), kGrass);
  EXPECT_EQ(Shown(300, 200), qRgb(255, 255, 255));
  // (83, 83) is in cell (2, 2)'s transparent half and past the 40-pixel picture, so white shows
  // through.
  EXPECT_EQ(Shown(80 + 3, 80 + 3), qRgb(255, 255, 255));
}

} // namespace
} // namespace zt
