/*
 * Keeps tile codes newest first, each at most once and at most kSize of them.
 */
#include "editor/core/RecentTiles.h"

#include <algorithm>

namespace zt {

void RecentTiles::Use(TileCode code) {
  if (code > kLastTileCode) return;
  // Erasing before inserting keeps each code once, so using the front tile again leaves the order
  // as it was.
  std::erase(tiles_, code);
  tiles_.insert(tiles_.begin(), code);
  if (tiles_.size() > static_cast<std::size_t>(kSize)) tiles_.pop_back();
}

std::optional<TileCode> RecentTiles::At(int place) const {
  if (place < 0 || place >= static_cast<int>(tiles_.size())) return std::nullopt;
  return tiles_[static_cast<std::size_t>(place)];
}

} // namespace zt
