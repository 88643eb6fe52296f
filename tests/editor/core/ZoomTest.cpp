// The map view's zoom steps and the scroll that keeps the pointer's cell.

#include "editor/core/Zoom.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(Zoom, StepsInAndOutAndStopsAtTheEnds) {
  EXPECT_EQ(ZoomIn(100), 150);
  EXPECT_EQ(ZoomOut(100), 75);
  EXPECT_EQ(ZoomIn(400), 400);
  EXPECT_EQ(ZoomOut(25), 25);
  EXPECT_EQ(ZoomIn(60), 75) << "between two steps";
  EXPECT_EQ(ZoomOut(60), 50);
  for (const int percent : kZoomSteps) EXPECT_EQ(ZoomChipSize(percent) * 100, kFullChipSize * percent) << percent;
}

TEST(Zoom, KeepsThePointersCellUnderThePointer) {
  struct Case {
    const char* what;
    ViewGeometry view;
    PixelPos pointer;
    int chipSize;
    CellPos scroll;
  } cases[] = {
      // Cell (20 + 330 div 32, 5 + 100 div 32) = (30, 8).
      {"in to 64 pixels", {32, 20, 5, 640, 480}, {330, 100}, 64, {25, 7}},
      {"out to 8 pixels", {32, 20, 5, 640, 480}, {330, 100}, 8, {30 - 41, 8 - 12}},
      {"at the top-left pixel", {32, 20, 5, 640, 480}, {0, 0}, 128, {20, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollKeepingCell(c.view, c.pointer, c.chipSize), c.scroll) << c.what;
    // The cell under the pointer at the new size, before the bars clamp.
    const ViewGeometry after{c.chipSize, c.scroll.x, c.scroll.y, c.view.width, c.view.height};
    EXPECT_EQ(after.StageCellAt(c.pointer), c.view.StageCellAt(c.pointer)) << c.what;
  }
}

} // namespace
} // namespace zt
