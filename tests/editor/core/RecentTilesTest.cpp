// The row of recently used tiles.

#include "editor/core/RecentTiles.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// Using 27 a second time moves it to the front instead of adding a copy, so four uses leave three
// tiles; At answers nullopt for index 3 of three and for a negative index.
TEST(RecentTiles, NewestFirstEachOnce) {
  RecentTiles recent;
  for (const TileCode code : {TileCode{27}, TileCode{61}, TileCode{27}, TileCode{0}}) recent.Use(code);
  EXPECT_EQ(recent.tiles(), (std::vector<TileCode>{0, 27, 61}));
  EXPECT_EQ(recent.At(1), TileCode{27});
  EXPECT_EQ(recent.At(3), std::nullopt);
  EXPECT_EQ(recent.At(-1), std::nullopt);
}

// After kSize + 1 distinct codes the newest sits at index 0 and tile 2, the oldest still kept, at
// the last index.
TEST(RecentTiles, TheOldestDropsOutOfAFullRow) {
  RecentTiles recent;
  for (int code = 1; code <= RecentTiles::kSize + 1; ++code) recent.Use(static_cast<TileCode>(code));
  ASSERT_EQ(recent.tiles().size(), static_cast<std::size_t>(RecentTiles::kSize));
  EXPECT_EQ(recent.At(0), TileCode{RecentTiles::kSize + 1});
  EXPECT_EQ(recent.At(RecentTiles::kSize - 1), TileCode{2}) << "tile 1 dropped out";
}

// Neither the unrecognised code nor any code past kLastTileCode enters the row.
TEST(RecentTiles, CodesBeyondTheTableAreNotKept) {
  RecentTiles recent;
  recent.Use(kUnknownTile);
  recent.Use(kLastTileCode + 1);
  EXPECT_TRUE(recent.tiles().empty());
}

} // namespace
} // namespace zt
