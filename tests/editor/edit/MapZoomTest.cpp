// The map page's zoom: around the pointer, with the selection and the
// drawing tools exact at every step.

#include "MapEditFixture.h"

#include "editor/core/Zoom.h"

#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace zt::test {
namespace {

constexpr TileCode kBlock = 27;

class MapZoomTest : public ::testing::Test, public MapEditFixture {
 protected:
  // Sends the wheel event straight to the view, using a vertical angle delta where 120 is one
  // notch.
  void Wheel(QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(QPointF(at), view.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view, &event);
  }
  // The pixel size of one cell at the current zoom.
  int Chip() const { return view.viewGeometry().chipSize; }
};

TEST_F(MapZoomTest, KeepsThePointersCellAndTheSelectionsCells) {
  page->ScrollTo(40, 0);
  Select({2, 3}, {5, 4});
  const CellMask selected = view.selection().StageCells(view.viewGeometry());
  const PixelPos pointer{330, 4}; // over row 0 at every zoom, which no zoom needs to move
  // The stage cell under the pointer before any zoom, compared after each step.
  const CellPos under = view.viewGeometry().StageCellAt(pointer);
  QSignalSpy zoomed(page, &MapPage::zoomChanged);
  // Five zoom calls, both in and out, ending back at 100; the spy expects one signal for each.
  for (const int percent : {200, 400, 75, 25, 100}) {
    page->Zoom(percent, pointer);
    EXPECT_EQ(Chip(), ZoomChipSize(percent));
    EXPECT_EQ(view.zoomPercent(), percent);
    // The selection must cover the same stage cells at every chip size.
    EXPECT_EQ(view.selection().StageCells(view.viewGeometry()), selected) << percent;
    EXPECT_EQ(view.viewGeometry().StageCellAt(pointer), under) << percent;
  }
  EXPECT_EQ(zoomed.count(), 5);
  EXPECT_EQ(zoomed.last().at(0).toInt(), 100);
}

TEST_F(MapZoomTest, ZoomedOutTheStageFillsTheViewFromItsEdges) {
  page->ScrollTo(170, 20);
  page->Zoom(25, {0, 0}); // 8-pixel chips: every row and most columns fit in the view
  // At 8 pixels a cell, view.width() / 8 columns fit, and the origin is clamped so the last column
  // meets the right edge. For example, an 800-pixel view shows 100 columns, giving an origin of
  // 180 - 100 = 80.
  const int lastLeft = kStageWidth - view.width() / 8;
  EXPECT_EQ(Origin(), (CellPos{lastLeft, 0}));
  // Zooming back in keeps the top-left cell rather than moving back to the scroll position asked
  // for before.
  page->Zoom(100, {0, 0});
  EXPECT_EQ(Origin(), (CellPos{lastLeft, 0})) << "the top-left cell stays";
}

TEST_F(MapZoomTest, CtrlWheelZoomsAStepANotchAndTheWheelAloneScrolls) {
  // One notch in takes 100 to 150. The next two notches out step 150 to 100 to 75.
  Wheel({64, 64}, 120, Qt::ControlModifier);
  EXPECT_EQ(view.zoomPercent(), 150);
  Wheel({64, 64}, -240, Qt::ControlModifier);
  EXPECT_EQ(view.zoomPercent(), 75);
  // Without Ctrl one notch down scrolls one row, so the origin's row becomes 1 and the zoom stays.
  Wheel({64, 64}, -120, Qt::NoModifier);
  EXPECT_EQ(view.zoomPercent(), 75);
  EXPECT_EQ(Origin().y, 1);
  page->ZoomOut();
  EXPECT_EQ(view.zoomPercent(), 50);
  // Two steps in from 50 pass 75 and land on 100.
  page->ZoomIn();
  page->ZoomIn();
  EXPECT_EQ(view.zoomPercent(), 100);
}

TEST_F(MapZoomTest, ThePenPaintsTheCellUnderThePointerAtEveryZoom) {
  view.SelectTile(kBlock);
  view.SetTool(DrawingTool::Pen);
  // A point inside a cell, not on a boundary. At 32-pixel chips it lies in view cell (201 / 32,
  // 133 / 32) = (6,4).
  const QPoint at(201, 133);
  for (const int percent : kZoomSteps) {
    page->Zoom(percent, {0, 0});
    const CellPos cell = view.viewGeometry().StageCellAt({at.x(), at.y()});
    // Clearing the cell first means the check below proves the pen wrote it.
    doc.SetCell(cell.x, cell.y, 0);
    Press(view, at, Qt::LeftButton);
    Release(view, at, Qt::LeftButton);
    EXPECT_EQ(doc.GetCell(cell.x, cell.y), kBlock) << percent;
    EXPECT_EQ(cell, (CellPos{Origin().x + 201 / Chip(), Origin().y + 133 / Chip()})) << percent;
  }
}

TEST_F(MapZoomTest, TheGridAndTheTilesFollowTheZoom) {
  MapViewOptions options = view.options();
  options.grid = true;
  options.gridType = 0;
  options.gridColType = 1; // black lines
  view.SetOptions(options);
  doc.SetCell(1, 1, kBlock);
  page->Zoom(200, {0, 0});
  const QImage shown = view.grab().toImage();
  // At 200% chips are 64 pixels, so x = 64 is on a line and x = 32 falls mid-cell.
  EXPECT_EQ(shown.pixel(64, 30), qRgb(0, 0, 0)) << "a line every 64 pixels";
  EXPECT_EQ(shown.pixel(32, 30), kStageOneBackground) << "none between";
  // The block at (1,1) spans pixels 64 to 127, so 40 pixels into it maps to 20 pixels into the
  // block's picture in the pattern.
  EXPECT_EQ(shown.pixel(64 + 40, 64 + 40), PatternColourAt(0 + 20, 64 + 20)) << "the block drawn twice as large";
}

TEST_F(MapZoomTest, ARectangleReachesAsFarAsTheZoomedViewShows) {
  view.SelectTile(kBlock);
  view.SetTool(DrawingTool::Rectangle);
  page->Zoom(25, {0, 0});
  // Four pixels in from the view's bottom-right corner.
  const QPoint far(view.width() - 4, view.height() - 4);
  const CellPos last = view.viewGeometry().StageCellAt({far.x(), far.y()});
  Press(view, {4, 4}, Qt::LeftButton);
  Move(view, far, Qt::LeftButton);
  Release(view, far, Qt::LeftButton);
  // The row is capped at 29, the stage's last row, because the zoomed-out view can show rows past
  // it.
  EXPECT_EQ(doc.GetCell(last.x - 1, std::min(last.y, 29)), kBlock) << "beyond a quarter of the view";
  EXPECT_EQ(doc.GetCell(0, 0), kBlock);
}

TEST_F(MapZoomTest, AChipSizeChosenInTheOptionsReplacesTheZoom) {
  page->Zoom(300, {0, 0});
  MapViewOptions options = view.options();
  // Options whose chip setting is unchanged leave the 300% zoom at 3 × 32 = 96 pixels.
  view.SetOptions(options);
  EXPECT_EQ(Chip(), 96) << "other options keep the zoom";
  options.mini = true;
  view.SetOptions(options);
  EXPECT_EQ(Chip(), kMiniChipSize);
  EXPECT_EQ(view.zoomPercent(), 50);
}

} // namespace
} // namespace zt::test
