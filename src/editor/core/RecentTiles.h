#pragma once
// The last few tiles painted with, newest first and each once, for the
// palette's row of recent tiles and the number keys that pick from it.

#include "document/TileCode.h"

#include <optional>
#include <vector>

namespace zt {

class RecentTiles {
 public:
  static constexpr int kSize = 4; // the palette's free slots, picked with the keys 1..4

  // A tile was used: it moves to the front; the oldest drops out when the
  // row is full. Codes beyond the tile table are not kept.
  void Use(TileCode code);
  // The tile of a 0-based place in the row, if the row is that long.
  std::optional<TileCode> At(int place) const;
  const std::vector<TileCode>& tiles() const { return tiles_; }

 private:
  std::vector<TileCode> tiles_;
};

} // namespace zt
