// The map page: scroll bars, wheel, middle drag, status line and panel widths.

#include "MapTestSupport.h"

#include "editor/core/DocumentEditor.h"
#include "editor/map/MapPage.h"
#include "editor/map/StatusPanels.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace zt {
namespace {

// Drives a shown 800 x 600 MapPage over a loaded document drawn with the synthetic pattern. It
// uses the page's scroll bars, ScrollBy and ScrollTo, wheel events and mouse drags on its view. It
// then reads back the view's scroll origin, the originChanged signal and the status panel texts.
// The bars, the view geometry and the status line share one origin, so each test changes it one
// way and checks that the others follow.
class MapPageTest : public ::testing::Test {
 protected:
  MapPageTest() {
    // Black is the pattern's transparent colour, swapped here for cyan, the first stage's
    // background.
    pattern.SetRaw(test::SyntheticPattern(), qRgb(0, 0, 0));
    pattern.BuildSubstituted(qRgb(0, 255, 255));
    doc.loaded = true;
    page.resize(800, 600);
    page.show();
  }
  // Sends a vertical angle delta to the view at 100,100; 120 is one notch and negative values
  // scroll down.
  void Wheel(int angle) {
    const QPointF at(100, 100);
    QWheelEvent event(at, page.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page.view(), &event);
  }
  std::string Panel(int panel) { return page.mapStatus().text(panel).toStdString(); }
  PixelPos Origin() { return {page.view().viewGeometry().scrollX, page.view().viewGeometry().scrollY}; }

  StageDocument doc;
  DocumentEditor editor{doc};
  PatternImage pattern;
  MapPage page{editor, pattern};
};

TEST_F(MapPageTest, TheBarsCoverTheStageOneUnitPerCell) {
  EXPECT_EQ(page.horizontalBar().objectName(), "ScrollBar1");
  // The maxima are 179 and 29, the last column and row of the stage, so the view can scroll until
  // only one cell remains in its corner.
  EXPECT_EQ(page.horizontalBar().maximum(), 179);
  EXPECT_EQ(page.verticalBar().objectName(), "ScrollBar2");
  EXPECT_EQ(page.verticalBar().maximum(), 29);
  EXPECT_EQ(page.view().objectName(), "StageMap");
  EXPECT_EQ(page.mapStatus().objectName(), "MapStatus");
  EXPECT_EQ(page.statusPanels().objectName(), "StatusBar2");
}

TEST_F(MapPageTest, MovingABarScrollsTheViewAndTheStatusLine) {
  QSignalSpy moved(&page, &MapPage::originChanged);
  doc.SetCell(40, 3, 27);
  page.horizontalBar().setValue(40);
  page.verticalBar().setValue(3);
  EXPECT_EQ(Origin(), (PixelPos{40, 3}));
  EXPECT_EQ(Panel(2), "scroll 40,3");
  // Each setValue moves one axis, hence two signals; view pixel 5,5 now shows tile 27 of cell
  // 40,3, so the back buffer was rebuilt.
  EXPECT_EQ(moved.count(), 2);
  EXPECT_EQ(page.view().backBuffer().pixel(5, 5), test::PatternColourAt(5, 64 + 5)) << "rebuilt";
}

TEST_F(MapPageTest, KeysScrollByTwoCellsAndTheBarsClamp) {
  page.ScrollBy(2, 0);
  page.ScrollBy(0, 2);
  EXPECT_EQ(Origin(), (PixelPos{2, 2}));
  page.ScrollBy(-2, -2);
  // The second step back from 0,0 is clamped instead of going negative; likewise 178 + 2 stops at
  // 179.
  page.ScrollBy(-2, -2);
  EXPECT_EQ(Origin(), (PixelPos{0, 0}));
  page.ScrollTo(178, 28);
  page.ScrollBy(2, 2);
  EXPECT_EQ(Origin(), (PixelPos{179, 29}));
}

TEST_F(MapPageTest, AJumpMovesBothBarsAtOnce) {
  QSignalSpy moved(&page, &MapPage::originChanged);
  page.ScrollTo(60, 12);
  EXPECT_EQ(Origin(), (PixelPos{60, 12}));
  EXPECT_EQ(page.horizontalBar().value(), 60);
  EXPECT_EQ(page.verticalBar().value(), 12);
  // Moving both bars in one jump raises a single originChanged.
  EXPECT_EQ(moved.count(), 1);
  page.ScrollTo(60, 12);
  EXPECT_EQ(moved.count(), 1) << "no change, no redraw";
}

TEST_F(MapPageTest, EachWheelNotchMovesOneRow) {
  Wheel(-120);
  EXPECT_EQ(Origin(), (PixelPos{0, 1}));
  Wheel(-240);
  EXPECT_EQ(Origin(), (PixelPos{0, 3}));
  // Deltas add up until they reach a notch: one 60 moves nothing, the second makes one row up.
  Wheel(60);
  EXPECT_EQ(Origin(), (PixelPos{0, 3})) << "half a notch";
  Wheel(60);
  EXPECT_EQ(Origin(), (PixelPos{0, 2}));
}

TEST_F(MapPageTest, AMiddleDragMovesOneCellPerTwoPixels) {
  MapView& view = page.view();
  page.ScrollTo(50, 10);
  test::Press(view, {200, 200}, Qt::MiddleButton);
  EXPECT_EQ(view.cursor().shape(), Qt::SizeAllCursor);
  // The pointer moves by -20,+6 and the origin by half that: 50 - 10 = 40 and 10 + 3 = 13.
  test::Move(view, {180, 206}, Qt::MiddleButton);
  EXPECT_EQ(Origin(), (PixelPos{40, 13}));
  // A pixel at a time, as slow drags arrive.
  for (int x = 181; x <= 184; ++x) test::Move(view, {x, 206}, Qt::MiddleButton);
  // Four one-pixel moves give 40 + 4 / 2 = 42, so the odd pixel left after each move is carried to
  // the next event.
  EXPECT_EQ(Origin(), (PixelPos{42, 13}));
  test::Release(view, {184, 206}, Qt::MiddleButton);
  EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
}

TEST_F(MapPageTest, TheStatusLineFollowsThePointer) {
  doc.SetCell(12, 7, 27);
  page.view().SelectTile(61);
  page.ScrollTo(10, 5);
  // Pointer 69,95 lies in view cell 2,2; with the origin at 10,5 that is stage cell 12,7.
  test::Move(page.view(), {2 * 32 + 5, 2 * 32 + 31});
  EXPECT_EQ(Panel(0), "pos 12,7");
  EXPECT_EQ(Panel(1), "char a ブロック１");
  EXPECT_EQ(Panel(2), "scroll 10,5");
  EXPECT_EQ(Panel(3), "selected 9");
  // At origin 179,29 the same view cell is 181,31, off the stage, and the character panel empties
  // without any pointer move.
  page.ScrollTo(179, 29);
  EXPECT_EQ(Panel(0), "pos 181,31");
  EXPECT_EQ(Panel(1), "char ");
}

TEST_F(MapPageTest, ResizingSetsThePanelWidths) {
  page.resize(1000, 700);
  const int viewWidth = page.view().width();
  EXPECT_GT(viewWidth, 900);
  // Panels 0 and 3 take a fifth of the view's width and panel 1 a third.
  EXPECT_EQ(page.mapStatus().panelWidth(0), viewWidth / 5);
  EXPECT_EQ(page.mapStatus().panelWidth(1), viewWidth / 3);
  EXPECT_EQ(page.mapStatus().panelWidth(3), viewWidth / 5);
  EXPECT_EQ(page.statusPanels().panelWidth(2), page.statusPanels().width() / 5);
  page.resize(300, 200);
  EXPECT_EQ(page.width(), 300) << "the panels do not hold the page wide";
  EXPECT_EQ(page.mapStatus().panelWidth(1), page.view().width() / 3);
}

TEST_F(MapPageTest, TheSecondBarShowsWhatItIsGiven) {
  page.SetStatusBar2Text(3, "ボス:1");
  EXPECT_EQ(page.statusPanels().text(3), "ボス:1");
}

} // namespace
} // namespace zt
