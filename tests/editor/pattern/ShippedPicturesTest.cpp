// The pictures a fresh install ships in html/ must load and show every tile.

#include "editor/pattern/GifCodec.h"
#include "editor/pattern/PatternLoader.h"

#include "document/TileCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace zt {
namespace {

// The directory comes from the ZT_ASSETS_DIR build macro; the trailing slash lets each test append
// a bare file name.
const std::string kHtml = std::string(ZT_ASSETS_DIR) + "/html/";

// Share of the cell's pixels that are not the transparent colour.
double DrawnShare(const PatternImage& pattern, const PatternCell& cell) {
  // Counts every pixel of the cell's rectangle that differs from the pattern's transparent colour,
  // then divides by the cell's area.
  int drawn = 0;
  for (int y = cell.y; y < cell.y + cell.height; ++y)
    for (int x = cell.x; x < cell.x + cell.width; ++x)
      drawn += pattern.raw().pixel(x, y) != pattern.transparentColour();
  // The cast makes the division floating point. For a 32 x 32 cell with 103 drawn pixels this
  // gives about 0.1006, which passes the tests' 0.1 threshold; integer division would give 0.
  return static_cast<double>(drawn) / (cell.width * cell.height);
}

TEST(ShippedPictures, PatternHasATransparentColourAndAPictureInEveryCell) {
  const auto gif = DecodeGif(kHtml + "pattern.gif");
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->image.size(), QSize(320, 800));
  EXPECT_TRUE(gif->hasTransparentIndex);

  PatternImage pattern;
  ASSERT_TRUE(LoadPatternPicture(pattern, kHtml + "pattern.gif", false).loaded);
  EXPECT_EQ(pattern.raw().pixel(0, 0), pattern.transparentColour()); // the empty tile
  // Each of the tile codes 1 to 65 must have more than a tenth of its cell drawn.
  for (int code = 1; code <= 65; ++code)
    EXPECT_GT(DrawnShare(pattern, TilePatternCell(static_cast<TileCode>(code))), 0.1) << "tile " << code;
  // Code 11 takes its cell from a PlatformLook, so each of the seven platform types is checked
  // through the overload that takes one.
  for (int type = 1; type <= 7; ++type) {
    PlatformLook look;
    look.types[0] = type;
    EXPECT_GT(DrawnShare(pattern, TilePatternCell(11, look)), 0.1) << "platform type " << type;
  }
  // WorldPatternCell's result is dereferenced, so the test expects a cell for each of the world
  // codes 1 to 20.
  for (int code = 1; code <= 20; ++code)
    EXPECT_GT(DrawnShare(pattern, *WorldPatternCell(static_cast<WorldCode>(code))), 0.1) << "world code " << code;
}

TEST(ShippedPictures, ScreensAndWorldMapAreFullSize) {
  for (const char* name : {"title.gif", "ending.gif", "gameover.gif", "chizu.gif"}) {
    const auto gif = DecodeGif(kHtml + name);
    ASSERT_TRUE(gif) << name;
    EXPECT_EQ(gif->image.size(), QSize(512, 320)) << name;
  }
  WorldMapPicture map;
  // The world map is decoded above as a plain picture, and here it must also load through the
  // world map loader.
  EXPECT_TRUE(LoadWorldMapPicture(map, kHtml + "chizu.gif"));
}

} // namespace
} // namespace zt
