// Grid, selection outline, rectangle preview and the play overlay.

#include "editor/map/MapOverlays.h"

#include <QPainter>

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace zt {
namespace {

// Draws the map's overlays (grid, selection outline, selected-cell wash, rectangle preview and
// play path) onto plain QImages and checks chosen pixels against the picture as it was before
// drawing. Several cases start from Halves, a black left half and a white right half. On that
// ground an inverting line can be told apart on dark and on light pixels by comparing it with
// Invert of the old pixel. Each test ends its QPainter, by scope, by function return or by end(),
// before reading pixels, so all drawing has reached the image.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Left half black, right half white.
QImage Halves(int width = 256, int height = 192) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kWhite);
  // The temporary QPainter ends at the semicolon, so the black half is painted before the image is
  // returned.
  QPainter(&image).fillRect(0, 0, width / 2, height, Qt::black);
  return image;
}

// Per-channel complement: black becomes white, and cyan 0,255,255 would become red 255,0,0.
QRgb Invert(QRgb pixel) { return qRgb(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel)); }

// Switches the grid on with the given line style and colour mode and draws it over the whole image
// with the view scrolled to 0,0, one line every chip pixels.
void Grid(QImage& image, int gridType, int gridColType, int gridColor = 0, int chip = 32) {
  MapViewOptions options;
  options.grid = true;
  options.gridType = gridType;
  options.gridColType = gridColType;
  options.gridColor = gridColor;
  QPainter painter(&image);
  DrawGrid(painter, ViewGeometry{chip, 0, 0, image.width(), image.height()}, options);
}

TEST(DrawGrid, InvertingLinesShowOnDarkAndLightTiles) {
  const QImage before = Halves();
  QImage image = before;
  Grid(image, 0, 0);
  // Colour mode 0 inverts. At x 32 and at y 64 the line crosses the black half and turns white; at
  // x 224 and again at y 64 it crosses the white half and turns black. Lines also lie on x 0 and y
  // 0.
  for (const QPoint at : {QPoint(32, 10), QPoint(224, 10), QPoint(10, 64), QPoint(200, 64), QPoint(0, 5), QPoint(5, 0)})
    EXPECT_EQ(image.pixel(at), Invert(before.pixel(at))) << at.x() << "," << at.y();
  EXPECT_EQ(image.pixel(40, 40), kBlack) << "between the lines";
  EXPECT_EQ(image.pixel(200, 40), kWhite);
}

TEST(DrawGrid, LinesSitAtEveryChipAcrossTheView) {
  QImage image = Halves();
  Grid(image, 0, 1, 0x0000FF, 16); // red lines at every 16 pixels
  // Mode 1 draws in gridColor, read with red in the low byte, so 0x0000FF comes out as qRgb(255,
  // 0, 0).
  const QRgb red = qRgb(255, 0, 0);
  // k runs to 15 across and 11 down, so lines must sit at 0, 16, ... 240 and 0, 16, ... 176.
  for (int k = 0; k < 256 / 16; ++k) EXPECT_EQ(image.pixel(k * 16, 7), red) << "vertical " << k;
  for (int k = 0; k < 192 / 16; ++k) EXPECT_EQ(image.pixel(7, k * 16), red) << "horizontal " << k;
  EXPECT_EQ(image.pixel(17, 17), kBlack);
  EXPECT_EQ(image.pixel(255, 191), kWhite) << "the bottom-right corner is no line";
}

// The on/off pattern of the vertical line at x = 32 over 120 pixels.
std::string LinePattern(int gridType) {
  QImage image(96, 120, QImage::Format_RGB32);
  image.fill(kWhite);
  Grid(image, gridType, 1, 0); // black lines
  std::string pattern;
  // Rows on multiples of 32 are skipped because the horizontal lines cross the vertical one there
  // and would hide its style; 116 of the 119 rows are kept.
  for (int y = 1; y < 120; ++y)
    if (y % 32 != 0) pattern += image.pixel(32, y) == kBlack ? '#' : '.';
  return pattern;
}

TEST(DrawGrid, EachLineStyleHasItsOwnPattern) {
  EXPECT_EQ(LinePattern(0).find('.'), std::string::npos) << "solid";
  // The solid pattern seeds the set, so a broken style equal to it, or equal to another broken
  // style, fails the insert.
  std::set<std::string> patterns{LinePattern(0)};
  for (int type = 1; type <= 4; ++type) {
    const std::string pattern = LinePattern(type);
    EXPECT_NE(pattern.find('.'), std::string::npos) << "broken line " << type;
    EXPECT_NE(pattern.find('#'), std::string::npos) << "visible line " << type;
    EXPECT_TRUE(patterns.insert(pattern).second) << "style " << type << " repeats another";
  }
}

TEST(DrawSelectionOutline, InvertsADashedTwoPixelFrame) {
  const QImage before = Halves();
  QImage image = before;
  {
    QPainter painter(&image);
    DrawSelectionOutline(painter, {96, 32, 192, 128});
  }
  // Down the left edge, column 96 counts inverted and kept pixels, and column 95 must match it row
  // by row: the frame is two pixels wide there and both columns have their gaps on the same rows.
  int inverted = 0, kept = 0;
  for (int y = 40; y < 120; ++y) {
    const bool changed = image.pixel(96, y) == Invert(before.pixel(96, y));
    (changed ? inverted : kept) += 1;
    EXPECT_EQ(image.pixel(95, y) == Invert(before.pixel(95, y)), changed) << "two pixels wide at " << y;
  }
  EXPECT_GT(inverted, 0);
  EXPECT_GT(kept, 0) << "dashed";
  bool rightEdge = false, bottomEdge = false;
  // The right edge is looked for at x 192 over rows 40..119 and the bottom edge at y 128 over x
  // 120..159 (100 + i / 2); one changed pixel on each is enough, whatever the dash phase.
  for (int i = 40; i < 120; ++i) {
    rightEdge |= image.pixel(192, i) != before.pixel(192, i);
    bottomEdge |= image.pixel(100 + i / 2, 128) != before.pixel(100 + i / 2, 128);
  }
  EXPECT_TRUE(rightEdge);
  EXPECT_TRUE(bottomEdge);
  EXPECT_EQ(image.pixel(140, 80), before.pixel(140, 80)) << "inside";
}

TEST(DrawSelectedCells, WashesTheCellsAndOutlinesOnlyTheirOuterEdges) {
  QImage image(256, 192, QImage::Format_RGB32);
  image.fill(kBlack);
  CellMask cells;
  cells.Add({11, 3}); // view cells (1, 1) and (2, 1) with the view scrolled to (10, 2)
  cells.Add({12, 3});
  {
    QPainter painter(&image);
    // The mask holds stage cells; with the view at 10,2 and 32-pixel chips they fall on pixels
    // 32..95 by 32..63.
    DrawSelectedCells(painter, ViewGeometry{32, 10, 2, 256, 192}, cells);
  }
  // Whether the inverting outline turned any black pixel of column x, rows
  // 34..61, white (a washed pixel inverts to grey).
  const auto lineAt = [&](int x) {
    // Rows 34..61 keep clear of the top and bottom edges of the two cells.
    for (int y = 34; y < 62; ++y)
      if (image.pixel(x, y) == kWhite) return true;
    return false;
  };
  // Lines at x 31 and x 96 lie just outside the washed pixels 32..95, on the black side, where the
  // inversion gives pure white.
  EXPECT_TRUE(lineAt(31)) << "the left edge, on the unselected side";
  EXPECT_TRUE(lineAt(96)) << "the right edge, on the unselected side";
  const QRgb washed = image.pixel(50, 50);
  EXPECT_NE(washed, kBlack) << "washed";
  // Columns 63 and 64 meet at the border of the two selected cells and 80 lies inside the second;
  // all must equal the wash, so the shared edge gets no line.
  for (int y = 34; y < 62; ++y)
    for (const int x : {63, 64, 80}) EXPECT_EQ(image.pixel(x, y), washed) << "no line between selected cells";
  EXPECT_EQ(image.pixel(120, 50), kBlack) << "an unselected cell";
}

TEST(DrawRectanglePreview, HatchesTheBlockInGreyInsideABlackOutline) {
  QImage image(256, 192, QImage::Format_RGB32);
  image.fill(kWhite);
  {
    QPainter painter(&image);
    DrawRectanglePreview(painter, {1, 1, 4, 3}, 32); // pixels 32..127 x 32..95
  }
  // The outline is black on columns 32 and 127 and on row 95, the last pixels of the block, and
  // white just past them at 128 and 96.
  EXPECT_EQ(image.pixel(32, 50), kBlack);
  EXPECT_EQ(image.pixel(127, 50), kBlack);
  EXPECT_EQ(image.pixel(60, 95), kBlack);
  EXPECT_EQ(image.pixel(128, 50), kWhite) << "the outline stays inside the block";
  EXPECT_EQ(image.pixel(60, 96), kWhite);
  int grey = 0, white = 0;
  // Along row 60, well inside the outline, the hatch must leave both grey 128,128,128 pixels and
  // untouched white ones.
  for (int x = 40; x < 120; ++x) {
    const QRgb pixel = image.pixel(x, 60);
    grey += pixel == qRgb(128, 128, 128);
    white += pixel == kWhite;
  }
  EXPECT_GT(grey, 0);
  EXPECT_GT(white, 0) << "the hatch lets the map show through";
}

TEST(DrawPlayOverlay, ThePathFollowsTheScrollAndChipSizeAndReachableCellsAreTinted) {
  PlayOverlay overlay;
  overlay.stage = 0;
  // A path along row 3's middle from column 2 to column 6, a point every
  // half cell as frames give them, and one reachable cell.
  for (int x = 2 * 32 + 16; x <= 6 * 32 + 16; x += 16) overlay.path.push_back({x, 3 * 32 + 16});
  overlay.reachable = {{8, 1}};
  // The drawing must rescale by chip / 32 and shift by the scroll: with chip 16 and scroll 1,
  // column 4 lands at (4 - 1) * 16 + 8 = 56 and row 3 at 3 * 16 + 8 = 56.
  for (const int chip : {32, 16}) {
    for (const int scroll : {0, 1}) {
      QImage image(320, 192, QImage::Format_RGB32);
      image.fill(kWhite);
      QPainter painter(&image);
      const ViewGeometry view{chip, scroll, 0, image.width(), image.height()};
      DrawPlayOverlay(painter, view, overlay);
      painter.end();
      const int middle = (4 - scroll) * chip + chip / 2; // column 4, on the line
      const int row = 3 * chip + chip / 2;
      SCOPED_TRACE("chip " + std::to_string(chip) + ", scroll " + std::to_string(scroll));
      // The path is strongly red, one chip below it the image is untouched, and the reachable cell
      // 8,1 is tinted with more blue than red.
      EXPECT_GT(qRed(image.pixel(middle, row)), 200);
      EXPECT_LT(qGreen(image.pixel(middle, row)), 80);
      EXPECT_EQ(image.pixel(middle, row + chip), kWhite); // off the line
      const QRgb tinted = image.pixel((8 - scroll) * chip + chip / 2, chip + chip / 2);
      EXPECT_NE(tinted, kWhite);
      EXPECT_GT(qBlue(tinted), qRed(tinted));
    }
  }
  // A jump of the path (a life lost, a warp) is no line across the map.
  overlay.path = {{2 * 32, 3 * 32}, {3 * 32, 3 * 32}, {10 * 32, 3 * 32}, {11 * 32, 3 * 32}};
  overlay.reachable.clear();
  QImage image(512, 192, QImage::Format_RGB32);
  image.fill(kWhite);
  QPainter painter(&image);
  DrawPlayOverlay(painter, ViewGeometry{32, 0, 0, image.width(), image.height()}, overlay);
  painter.end();
  // The segments 64..96 and 320..352 are drawn, checked at x 80 and 336; at x 192, inside the jump
  // from 96 to 320, nothing is drawn.
  EXPECT_NE(image.pixel(2 * 32 + 16, 3 * 32), kWhite);
  EXPECT_EQ(image.pixel(6 * 32, 3 * 32), kWhite);
  EXPECT_NE(image.pixel(10 * 32 + 16, 3 * 32), kWhite);
}

} // namespace
} // namespace zt
